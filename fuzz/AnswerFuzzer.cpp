// The client's side of an answer: the envelope, the XML and the records read from it.

#include "FuzzSupport.h"
#include "core/Error.h"
#include "protocol/StringZip.h"
#include "store/AnswerDocument.h"
#include "store/TableInfo.h"
#include "store/wire/RecordReader.h"

#include <string>

using namespace korvane;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartApplication<QCoreApplication>(argc, argv);
    return 0;
}

// The first byte chooses the table and the fill rules, and whether the rest is a body as it comes over the wire or a
// text that the body carries. The latter reaches the XML without a gzip stream to be guessed first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const std::string_view rest = fuzz::Bytes(data + 1, size - 1);
    const bool isBody = choice & 1;
    const wire::FillRules rules{.emptyTexts = bool(choice & 2),
                                .xmlColumns = bool(choice & 4),
                                .virtualFields = bool(choice & 8),
                                .forgiving = bool(choice & 16)};
    const TableInfo& table = *AllTables()[(choice >> 5) * 7 % AllTables().size()];

    try {
        std::string text;
        if (isBody) {
            text = StringZip::DecompressString(rest);
        } else {
            text = std::string(rest);
            fuzz::Require(StringZip::DecompressString(StringZip::CompressString(text)) == text);
        }
        const AnswerDocument answer(std::move(text));
        wire::RecordReader reader(table, rules);
        reader.Read(answer);
        for (const pugi::xml_node row : answer.Rows())
            AnswerDocument::Text(row, "Id");
    } catch (const Error&) {
        // Refused as unreadable, which is what the client must do with such an answer.
    }
    return 0;
}
