#pragma once

#include <QWidget>

namespace korvane {

/// What a list says when a search or filter has found nothing, so that it does not claim to be empty: "Keine
/// Treffer" and, as its hint, what found nothing. The term is what was searched for; without one, a filter.
/// `searchedRows`, when not 0, is how many rows were loaded of more, and the search went through those alone.
struct NothingFound
{
    static constexpr char Icon[] = "search_off";
    static constexpr char Text[] = "Keine Treffer";
    static QString Hint(const QString& term, int searchedRows = 0);
};

/// An icon and a few words in the middle of a place that has nothing to show.
class EmptyState : public QWidget
{
    Q_OBJECT

public:
    explicit EmptyState(const QString& icon = "inbox", const QString& text = "Keine Einträge",
                        const QString& hint = {});

    void Set(const QString& icon, const QString& text, const QString& hint = {});
    QString Text() const { return m_text; }
    QString Hint() const { return m_hint; }
    QSize sizeHint() const override { return {240, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_text;
    QString m_hint;
};

} // namespace korvane
