/*
 * Pins down the formats exchanged with the server: packed text bodies and the requests made by the
 * two XML builders. A packed body is Base64 over a four-byte little-endian length and a gzip
 * stream, and the tests take such bodies apart, alter single bytes and read them back. The
 * builders are compared by their exact text, so attribute order, defaults and escaping are all
 * part of what is checked.
 */
#include "core/Error.h"
#include "protocol/StringZip.h"
#include "protocol/XmlFileSystemBuilder.h"
#include "protocol/XmlSqlBuilder.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

namespace korvane {
namespace {

const std::string Declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// Replaces the length at the front and leaves the gzip stream as it is, so that the two disagree.
// The body must decode to at least four bytes, as the write is not checked.
std::string WithLength(const std::string& body, qint32 length)
{
    QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(body));
    qToLittleEndian(length, bytes.data());
    return bytes.toBase64().toStdString();
}

TEST(StringZip, ReadsAnAnswerPackedElsewhere)
{
    // The body is a fixed literal, so a mistake shared by packing and unpacking would still show.
    EXPECT_EQ(StringZip::DecompressString("BwAAAB+LCAAAAAAAAgNzLzq85/D8VABxcNP7BwAAAA=="), "Grüße");
}

TEST(StringZip, KeepsEveryTextAndTellsTheBareRefusalFromTheEncodedOne)
{
    // The comparison sits inside EXPECT_TRUE so that a failure prints the size and not three
    // million characters.
    for (const std::string& text : {std::string(), std::string("NOK"), std::string(3'000'000, 'x')})
        EXPECT_TRUE(StringZip::DecompressString(StringZip::CompressString(text)) == text) << text.size();
    // Unencoded, the word gives an empty text, while the packed one in the loop above comes back
    // as it was.
    EXPECT_EQ(StringZip::DecompressString("NOK"), "");
    // A length shorter than the content cuts the text: of "OK and more" the first two bytes
    // remain.
    EXPECT_EQ(StringZip::DecompressString(WithLength(StringZip::CompressString("OK and more"), 2)), "OK");
}

TEST(StringZip, PacksWhatAnyGzipReaderReadsAndReadsBase64WithLineBreaks)
{
    const std::string text = "<root><RECORD><Id>1</Id><CustomerCity>Oldenburg</CustomerCity></RECORD></root>";
    const std::string body = StringZip::CompressString(text);
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(body));
    // The length read next needs four bytes, and the stream must follow them.
    ASSERT_GT(bytes.size(), 4);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.data()), qint32(text.size()));

    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own.
    ASSERT_EQ(inflateInit2(&stream, MAX_WBITS + 16), Z_OK);
    // The 16 spare bytes let output that is too long show up as a difference instead of just
    // filling the buffer.
    std::string unpacked(text.size() + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + 4));
    stream.avail_in = uInt(bytes.size() - 4);
    stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
    stream.avail_out = uInt(unpacked.size());
    // Z_STREAM_END comes only after the trailer has been read and its checksum and length agree.
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    unpacked.resize(stream.total_out);
    inflateEnd(&stream);
    EXPECT_EQ(unpacked, text);

    std::string wrapped;
    // Lines of 76 characters with CRLF are the usual MIME wrapping; the last piece may be shorter.
    for (std::size_t start = 0; start < body.size(); start += 76)
        wrapped += body.substr(start, 76) + "\r\n";
    EXPECT_EQ(StringZip::DecompressString(wrapped), text);
}

TEST(StringZip, ReadsAnAnswerWithoutItsChecksumAndRefusesADamagedHeader)
{
    const std::string text = "Ein Auftrag mit etwas Text";
    const QByteArray packed = QByteArray::fromBase64(QByteArray::fromStdString(StringZip::CompressString(text)));
    // Byte 3 of the gzip header holds the flags. With none set the header is exactly ten bytes
    // long, which the insertion at offset 4 + 10 below relies on.
    ASSERT_EQ(packed[4 + 3], 0) << "no header flags";
    // The text is whole; only the checksum and length after it are cut off.
    EXPECT_EQ(StringZip::DecompressString(packed.chopped(8).toBase64().toStdString()), text);
    // A header that claims a checksum of its own, which does not match.
    QByteArray withHeaderCheck = packed;
    // Flag 0x02 announces a two-byte header checksum directly behind the ten fixed bytes.
    withHeaderCheck[4 + 3] = 0x02;
    withHeaderCheck.insert(4 + 10, "\x12\x34", 2);
    EXPECT_THROW(StringZip::DecompressString(withHeaderCheck.toBase64().toStdString()), Error);
}

TEST(StringZip, RefusesDamagedBodies)
{
    const std::string good = StringZip::CompressString("Ein Auftrag mit etwas Text");
    // The cut at 28 characters is a multiple of four, so the Base64 stays valid and it is the
    // stream that ends early. The text has 26 bytes, so a length of 100 or more promises what the
    // stream cannot give and is refused, unlike one that is too short.
    for (const std::string& body :
         std::vector<std::string>{"", "AAA=", "<html>502</html>", "BQAAAG5vIGd6aXA=", good.substr(0, 28),
                                  WithLength(good, -1), WithLength(good, 100), WithLength(good, INT32_MAX)})
        EXPECT_THROW(StringZip::DecompressString(body), Error) << body;
}

TEST(XmlSqlBuilder, AQueryTravelsUnderTheWordQuery)
{
    const XmlSqlBuilder builder{.TableName = "KorvaneOrders", .RemoteUri = "http://host/"};
    // Unset options still appear: an empty ORDERFIELD, and -1 for TOP. The TYPE stays SELECT
    // although the request goes out under another word.
    const std::string xml =
        Declaration + R"(<root TYPE="SELECT"><TABLE>KorvaneOrders</TABLE><CHECKFORCHANGES>False</CHECKFORCHANGES>)"
                      R"(<ORDERFIELD></ORDERFIELD><TOP>-1</TOP></root>)";
    const std::string request = builder.GetRequestString().toStdString();
    // The word stands twice, in clear before the question mark and again inside the Base64 in
    // front of the XML.
    EXPECT_EQ(request, "http://host/QUERY?" + QByteArray::fromStdString("QUERY=" + xml).toBase64().toStdString());

    const auto decoded = DecodeRequestString(request);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Word, "QUERY");
    EXPECT_EQ(decoded->Xml, xml);
    for (const char* broken : {"", "QUERY", "QUERY?!!", "QUERY?UVVFUlk="})
        EXPECT_FALSE(DecodeRequestString(broken)) << broken;
}

TEST(XmlSqlBuilder, WritesEveryFieldInItsPlaceAndEscaped)
{
    // The attributes come out in the order given, Z before A, and an empty value is still written.
    // The first parameter sets only its name, which shows the defaults: no COMPARE at all, but
    // SORT="NONE".
    const XmlSqlBuilder builder{
        .Attributes = {{"Z", "\"a\" & b"}, {"A", ""}},
        .CommandType = XmlSqlBuilder::CommandTypeEnum::BULKUPDATE,
        .TableName = "T",
        .CheckForChanges = true,
        .FieldName = "State",
        .FieldValue = "2",
        .FieldType = "System.Int32",
        .TopRows = 5,
        .OrderField = "Created DESC",
        .Parameters = {{.FieldName = "Id"}, {"Name", "<>", "Süd <1>\r\n", "Text", true, true, 20, true, "asc"}},
    };
    // The carriage return has to become a character reference because XML parsers turn a bare CRLF
    // into a single line feed. The > needs no escape and stays.
    EXPECT_EQ(builder.GetXml().toStdString(),
              Declaration +
                  R"(<root TYPE="BULKUPDATE"><TABLE Z="&quot;a&quot; &amp; b" A="">T</TABLE>)"
                  R"(<CHECKFORCHANGES>True</CHECKFORCHANGES><ORDERFIELD>Created DESC</ORDERFIELD><TOP>5</TOP>)"
                  R"(<FIELDNAME>State</FIELDNAME><FIELDVALUE>2</FIELDVALUE><FIELDTYPE>System.Int32</FIELDTYPE>)"
                  R"(<PARAMETER NAME="Id" ISORFILTER="FALSE" SORT="NONE"></PARAMETER>)"
                  R"(<PARAMETER NAME="Name" COMPARE="&lt;>" ISORFILTER="TRUE" SORT="ASC" FIELDTYPE="Text" )"
                  R"(FIELDLENGTH="20" FIELDINDEXED="TRUE" FIELDUNIQUEINDEXED="TRUE">Süd &lt;1&gt;&#13;)"
                  "\n</PARAMETER></root>");
}

TEST(XmlFileSystemBuilder, AddedAttributesReplaceFixedOnesAndThePayloadTheObjectName)
{
    // FILENAME appears once, with the added value and in the place of the added attributes, so the
    // fixed one gives way to it.
    XmlFileSystemBuilder builder{.ObjectName = "a&b",
                                 .DestinationDirectory = "D",
                                 .CommandType = XmlFileSystemBuilder::CommandTypeEnum::REVOKE_KORVANE,
                                 .Attributes = {{"EMPLOYEEID", "7"}, {"FILENAME", "x.x5w"}}};
    const std::string head = Declaration +
                             R"(<root TYPE="REVOKE_KORVANE"><OBJECT DESTINATION="D" SUBDESTINATION="" COLUMNLIST="" )"
                             R"(COMPAREFIELDNAME="" COMPAREFIELDVALUE="" EMPLOYEEID="7" FILENAME="x.x5w">)";
    EXPECT_EQ(builder.GetXml().toStdString(), head + "a&amp;b</OBJECT></root>");
    // Once Value is set, it takes the place of the object name as the element's text, and the
    // attributes stay the same.
    builder.Value = "QUJD";
    EXPECT_EQ(builder.GetXml().toStdString(), head + "QUJD</OBJECT></root>");
    EXPECT_TRUE(builder.GetRequestString().startsWith("REVOKE_KORVANE?"));
}

} // namespace
} // namespace korvane
