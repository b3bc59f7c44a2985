// The reader of the rich text that records store, and the writer that stores it again.

#include "FuzzSupport.h"
#include "ui/richtext/Rtf.h"

#include <QTextDocument>

using namespace korvane;

namespace {

/// The text without the control characters that RTF leaves out, since they cannot be typed and mean nothing there.
QString Typed(QString text)
{
    return text.removeIf([](QChar character) { return character < u' ' && character != u'\t' && character != u'\n'; });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartApplication<QGuiApplication>(argc, argv);
    return 0;
}

// What is saved reads back as the same text and saves as the same RTF, or an edited note would change by itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTextDocument document;
    LoadRtf(document, QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString saved = SaveRtf(document);

    QTextDocument again;
    LoadRtf(again, saved);
    fuzz::Require(again.toPlainText() == Typed(document.toPlainText()));
    fuzz::Require(SaveRtf(again) == saved);
    return 0;
}
