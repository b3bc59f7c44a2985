#pragma once

#include "ui/Layer.h"
#include "ui/Layout.h"

class QLabel;

namespace korvane {

/// A side panel at the window's right edge. The rest of the window stays usable, and a click there leaves it open.
/// Showing one closes the one that was open there, as its back button would.
class PropertyFlyout : public Layer
{
    Q_OBJECT

public:
    /// The panel appears in the owner's window and closes when the owner ends.
    explicit PropertyFlyout(QWidget* owner, const QString& title = {});

    void SetTitle(const QString& title);
    void SetContent(const ui::Item& content, int padding = theme::Padding);
    /// 400 unless told otherwise.
    void SetWidth(int width);
    void ShowWindow();

signals:
    /// The back button was used; `Closed` follows.
    void ClosePopUp();

protected:
    QRect CardGeometry(const QRect& host) const override;
    void OnEscape() override;

private:
    QPointer<QWidget> m_owner;
    QLabel* m_title;
    QBoxLayout* m_content;
    int m_width = 400;
};

} // namespace korvane
