#pragma once

#include <QString>

class QTextDocument;

// Rich text as records store it: paragraphs, bold, italic and underline.
namespace korvane {

/// Replaces the document. Tables of fonts, pictures and the like are skipped; a text that is no RTF is taken as it is.
void LoadRtf(QTextDocument& document, const QString& rtf);

QString SaveRtf(const QTextDocument& document);

} // namespace korvane
