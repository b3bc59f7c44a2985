#pragma once

#include "ui/Dialog.h"

class QProgressBar;

namespace korvane {

/// Blocks the window while long work runs, and says how far it is. Use it through Progress.
class ProgressDialog : public Dialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(const QString& title);

    void SetText(const QString& text);
    void SetProgress(int done, int total);

protected:
    void OnEscape() override {}

private:
    QLabel* m_text;
    QProgressBar* m_bar;
};

/// Shows a ProgressDialog from its construction to the end of its scope.
class Progress
{
public:
    explicit Progress(const QString& title, const QString& text = "Bitte warten …");
    ~Progress();
    Q_DISABLE_COPY_MOVE(Progress)

    void SetText(const QString& text);
    void Set(int done, int total);

private:
    QPointer<ProgressDialog> m_dialog;
};

} // namespace korvane
