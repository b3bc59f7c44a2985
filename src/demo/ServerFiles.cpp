/*
 * Uploads generated content to the server by way of a temporary local file, and builds small PDF
 * documents by hand without a PDF library. Callers join the two by passing the bytes from
 * PdfOfLines to StoreOnServer. Failures on the way to the server are thrown as Error with a
 * message.
 */
#include "demo/ServerFiles.h"

#include "core/Error.h"
#include "store/files/FileService.h"

#include <QFile>
#include <QTemporaryDir>

namespace korvane::demo {

namespace {

/// A string of the PDF's standard fonts, whose Windows encoding holds the German letters as Latin-1 does.
QByteArray PdfString(const QString& text)
{
    // Brackets delimit a PDF string and the backslash escapes, so all three need a backslash in
    // front: a(b) becomes (a\(b\)). Characters outside Latin-1 are lost.
    QByteArray escaped;
    for (const char c : text.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return '(' + escaped + ')';
}

} // namespace

Task<> StoreOnServer(QString name, QByteArray content, QString folder)
{
    // Deletes the directory when the coroutine ends, so it must live until the upload has
    // finished. The name has to be a plain file name, as no subfolder is created.
    QTemporaryDir local;
    QFile file(local.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw Error("Die Datei " + name + " konnte nicht angelegt werden.");
    // Closing flushes the content to disk before the upload reads the file.
    file.close();
    const QString answer = co_await FileService::SendFileToServer(file.fileName(), name);
    if (answer != u"OK")
        throw Error(answer);
    // The copy starts from the place where the upload has just put the file, so it can only come
    // second.
    if (!folder.isEmpty() && !co_await FileService::CopyFile(SentFolder + name, folder))
        throw Error("Die Datei " + name + " wurde nicht nach " + folder + " gelegt.");
}

QByteArray PdfOfLines(const QStringList& lines)
{
    // Starts at height 780 with a line spacing of 18, and each T* moves one line down. The second
    // entry gets an extra T* and the smaller font, so the title stands at 762, the next line at
    // 726 and the one after at 708. Long lines are not wrapped.
    QByteArray text = "BT /F1 16 Tf 18 TL 56 780 Td";
    for (qsizetype index = 0; index < lines.size(); ++index)
        text += (index == 1 ? " /F1 11 Tf T*" : "") + QByteArray(" T* ") + PdfString(lines[index]) + " Tj";
    text += " ET";
    // An object's number is its position plus one, and references such as "5 0 R" rely on this
    // order.
    const QByteArray objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray table = "xref\n0 " + QByteArray::number(std::size(objects) + 1) + "\n0000000000 65535 f \n";
    for (std::size_t index = 0; index < std::size(objects); ++index) {
        // The offset must be taken before the object is appended. The first is 9, the length of
        // the header line, written as 0000000009; each table entry has to be exactly 20 bytes
        // long, hence the blank before the line break.
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    // At this point the size is the offset at which the cross-reference table will begin.
    const QByteArray start = QByteArray::number(pdf.size());
    return pdf + table + "trailer\n<< /Size " + QByteArray::number(std::size(objects) + 1) +
           " /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
}

} // namespace korvane::demo
