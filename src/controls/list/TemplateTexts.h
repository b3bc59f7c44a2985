#pragma once

#include "core/Handler.h"

#include <QWidget>

class QPlainTextEdit;

namespace korvane {

/// The text boxes in which a list's templates are edited. They take input, and can be saved, only once they hold what
/// is stored.
class TemplateTexts : public QWidget
{
    Q_OBJECT

public:
    explicit TemplateTexts(bool withSmallItem);

    Handler Load(QString controlName);
    /// Throws when the texts are not loaded, or the server refuses one.
    Task<> Save() const;

private:
    struct Box
    {
        QString area;
        QPlainTextEdit* text;
    };

    std::vector<Box> m_boxes;
    QString m_controlName;
    bool m_loaded = false;
    LatestLoad m_load;
};

} // namespace korvane
