/*
 * Shows a spinner, a text and an optional bar, with Progress tying the dialog's lifetime on screen
 * to a scope. Its calls go through a QPointer, so they do nothing once the dialog has been
 * destroyed.
 */
#include "ui/ProgressDialog.h"

#include "ui/Labels.h"
#include "ui/Spinner.h"

#include <QProgressBar>

namespace korvane {

ProgressDialog::ProgressDialog(const QString& title)
    : Dialog(title),
      m_text(ui::Named("progressText", ui::Paragraph())),
      m_bar(ui::Named("progressBar", new QProgressBar))
{
    using namespace ui;
    m_bar->setFormat("%p %");
    m_bar->hide();
    SetBody(Column{Row{new Spinner, Grow(m_text)}.Spacing(12), m_bar}.Spacing(12));
    SetPreferredSize(420);
}

void ProgressDialog::SetText(const QString& text)
{
    m_text->setText(text);
}

void ProgressDialog::SetProgress(int done, int total)
{
    // The range comes first because QProgressBar ignores values outside it. 3 of 12 reads "25 %";
    // a total of 0 hides the bar.
    m_bar->setRange(0, total);
    m_bar->setValue(done);
    m_bar->setVisible(total > 0);
}

Progress::Progress(const QString& title, const QString& text) : m_dialog(new ProgressDialog(title))
{
    m_dialog->SetText(text);
    m_dialog->ShowWindow();
}

Progress::~Progress()
{
    if (m_dialog)
        m_dialog->Close();
}

void Progress::SetText(const QString& text)
{
    if (m_dialog)
        m_dialog->SetText(text);
}

void Progress::Set(int done, int total)
{
    if (m_dialog)
        m_dialog->SetProgress(done, total);
}

} // namespace korvane
