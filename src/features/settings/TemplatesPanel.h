#pragma once

#include "core/Handler.h"
#include "features/settings/DraftList.h"

class QPlainTextEdit;

namespace korvane {

/// All stored list templates, and the markup of the selected one.
class TemplatesPanel : public QWidget
{
    Q_OBJECT

public:
    TemplatesPanel();

    Handler Load();

private:
    void ShowTemplate();
    void TakeText();
    void BreakLines();
    Handler Save();

    DraftList<KorvaneSystemTemplateDefinition>* m_list;
    QPlainTextEdit* m_text;
    QWidget* m_editor;
    bool m_showing = false;
};

} // namespace korvane
