#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"

#include <QHash>
#include <QObject>

class QLineEdit;

namespace korvane {

/// Makes inputs for the columns of the settings record, and saves the record whenever one of them is left or switched.
class SettingsBinder : public QObject
{
    Q_OBJECT

public:
    template <class Value>
    using Member = Value KorvaneSettings::*;

    struct MarkupInput
    {
        QString caption;
        QString name;
        QString sampleButtonName;
        QString sample;
    };

    using QObject::QObject;

    /// A secret column is masked.
    QWidget* Text(Member<QString> member);
    QWidget* Folder(Member<QString> member);
    QWidget* Number(Member<int> member, const QString& name, int maximum);
    QWidget* Switch(Member<bool> member, const QString& text);
    QWidget* MarkupText(Member<QString> member, const MarkupInput& input);

    void Bind(KorvaneSettingsPtr settings);

signals:
    /// The inputs are to show the record.
    void RecordChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BindText(Member<QString> member, QLineEdit* edit);
    void SetText(Member<QString> member, const QString& text);
    void Save();
    Handler SaveThroughQueue();

    KorvaneSettingsPtr m_settings;
    /// How each input that is typed in hands its value to the record.
    QHash<const QObject*, std::function<void()>> m_takeInput;
};

} // namespace korvane
