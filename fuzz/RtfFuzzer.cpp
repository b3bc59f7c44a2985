// The reader of the rich text that records store, and the writer that stores it again.

#include "FuzzSupport.h"
#include "ui/richtext/Rtf.h"

#include <QTextBlock>
#include <QTextDocument>

using namespace korvane;

namespace {

/// Each character that RTF can carry, followed by a digit for its emphasis. Control characters are left out, since
/// nobody types them and RTF has no place for them.
QString Emphasised(const QTextDocument& document)
{
    QString result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat format = part.fragment().charFormat();
            const int emphasis =
                (format.fontWeight() > QFont::Medium) + 2 * format.fontItalic() + 4 * format.fontUnderline();
            for (const QChar character : part.fragment().text()) {
                if (character >= u' ' || character == u'\t')
                    result += character + QString::number(emphasis);
            }
        }
        result += u'\n';
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartApplication<QGuiApplication>(argc, argv);
    return 0;
}

// What is saved reads back as the same text with the same emphasis. Saving that again may join neighbouring runs of
// one emphasis, after which the RTF stays as it is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTextDocument document;
    LoadRtf(document, QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));

    QTextDocument again;
    LoadRtf(again, SaveRtf(document));
    fuzz::Require(Emphasised(again) == Emphasised(document));

    const QString saved = SaveRtf(again);
    LoadRtf(again, saved);
    fuzz::Require(SaveRtf(again) == saved);
    return 0;
}
