/*
 * Builds the inputs of a form, each tied to its columns by a FieldBinding. A builder supplies a
 * function that shows the record's value and one that reads the input back, then connects the
 * widget's signals. Typing goes to Touch and is committed on leaving, while a finished pick or
 * click goes to Edit and is committed at once. Inputs outlive the record they show, so Leaving
 * closes pickers and drops undo history before the next record is bound.
 */
#include "controls/editor/Fields.h"

#include "controls/editor/CustomFields.h"
#include "controls/editor/RecordRegistry.h"
#include "controls/inputs/KorDateTime3.h"
#include "controls/inputs/KorInfo.h"
#include "controls/inputs/KorInput.h"
#include "controls/inputs/KorTextBox.h"
#include "controls/inputs/NumberInput.h"
#include "controls/inputs/PathPicker.h"
#include "controls/inputs/SelectBox.h"
#include "controls/inputs/SelectBoxString.h"
#include "controls/inputs/TimeTextBox.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "store/Generell.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/ToggleSwitch.h"

#include <QSlider>

namespace korvane {

namespace {

constexpr int NumberWidth = 120;

/// Binds one column. `read` gives nothing for an input that makes no sense.
Field Bound(QWidget* input, const FieldColumn& column, std::function<void(const QVariant&)> show,
            std::function<QVariant()> read)
{
    // An invalid QVariant leaves the record untouched. The name is captured by value because the
    // column is only a reference here.
    const auto take = [name = column.name, read](Table& record) {
        if (const QVariant value = read(); value.isValid())
            record.SetField(name, value);
    };
    return {new FieldBinding(
                input, {column.name}, [name = column.name, show](const Table& record) { show(record.GetField(name)); },
                take),
            column.caption};
}

// For signals that report a finished choice. If showing a value sets one off, the binding ignores
// it, as m_showing is then true.
template <class Sender, class Signal>
Field EditedBy(Field field, Sender* sender, Signal signal)
{
    QObject::connect(sender, signal, field.Binding(), &FieldBinding::Edit);
    return field;
}

// Return commits without moving the focus; losing the focus afterwards finds nothing left to
// commit.
Field Typed(Field field, QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, field.Binding(), &FieldBinding::Touch);
    QObject::connect(edit, &QLineEdit::returnPressed, field.Binding(), &FieldBinding::Leave);
    // Undo must not bring the previous record's text back.
    QObject::connect(field.Binding(), &FieldBinding::Leaving, edit, [edit, binding = field.Binding()] {
        // Commit may rewrite the text, so it goes first. Setting the same text again then empties
        // the undo history, and the blocker keeps that from counting as typing.
        binding->Commit();
        const QSignalBlocker quiet(edit);
        edit->setText(edit->text());
    });
    return field;
}

/// An absent text would not be written, so an emptied input gives the empty one.
QVariant Present(const QString& text)
{
    return text.isEmpty() ? QString("") : text;
}

// Without a `read` of its own, the text is stored as typed.
Field Line(QLineEdit* edit, const FieldColumn& column, std::function<QVariant()> read = {})
{
    const auto show = [edit](const QVariant& value) {
        // Setting an equal text would needlessly move the cursor and lose the undo history, for
        // instance on the Refresh after each commit.
        if (const QString text = DisplayText(value); text != edit->text()) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
    };
    // A length of 0 or less means that the column sets no limit.
    edit->setMaxLength(column.length > 0 ? column.length : std::numeric_limits<int>::max());
    if (column.secret)
        edit->setEchoMode(QLineEdit::Password);
    return Typed(Bound(edit, column, show, read ? read : [edit] { return Present(edit->text()); }), edit);
}

// A path can be typed or picked. An open pick is cancelled on Leaving, so that its result cannot
// land in the next record.
Field Path(PathPicker* picker, const FieldColumn& column)
{
    const Field field = Line(picker, column);
    QObject::connect(field.Binding(), &FieldBinding::Leaving, picker, &PathPicker::CancelPick);
    return EditedBy(field, picker, &PathPicker::Picked);
}

// One input for one or two columns. With an end, the binding names both columns, so FieldRights
// checks the rights to each.
Field Dates(KorDateTime3* dates, const FieldColumn& start, const QString& end = {})
{
    const auto show = [dates, start = start.name, end](const Table& record) {
        dates->SetPeriod(record.GetField(start).value<LocalTime>(), record.GetField(end).value<LocalTime>());
    };
    const auto take = [dates, start = start.name, end](Table& record) {
        // Typing may still be pending in the input, so it is finished before the two values are
        // read.
        dates->Finish();
        record.SetField(start, QVariant::fromValue(dates->StartDateTime()));
        record.SetField(end, QVariant::fromValue(dates->EndDateTime()));
    };
    auto* binding =
        new FieldBinding(dates, end.isEmpty() ? QStringList{start.name} : QStringList{start.name, end}, show, take);
    QObject::connect(dates, &KorDateTime3::Typing, binding, &FieldBinding::Touch);
    QObject::connect(dates, &KorDateTime3::Left, binding, &FieldBinding::Leave);
    QObject::connect(binding, &FieldBinding::Leaving, dates, &KorDateTime3::CloseCalendars);
    return EditedBy({binding, start.caption}, dates, &KorDateTime3::Changed);
}

// `activated` comes only from the user, not from setCurrentIndex. With no entry selected,
// currentData is invalid and nothing is written.
Field Combo(QComboBox* box, const FieldColumn& column)
{
    // A value that is not offered, an empty one too, shows no entry: the first would pass for what is stored.
    const auto show = [box](const QVariant& value) { box->setCurrentIndex(box->findData(value)); };
    const Field field = Bound(box, column, show, [box] { return box->currentData(); });
    QObject::connect(field.Binding(), &FieldBinding::Leaving, box, &QComboBox::hidePopup);
    return EditedBy(field, box, &QComboBox::activated);
}

/// A drop-down that the wheel does not turn: scrolling a form must not change the record.
class SteadyComboBox : public QComboBox
{
public:
    SteadyComboBox()
    {
        // StrongFocus leaves out the wheel, which could otherwise give the box the focus while
        // scrolling.
        setFocusPolicy(Qt::StrongFocus);
        setMaxVisibleItems(14);
        setPlaceholderText("Bitte wählen");
    }

protected:
    // An ignored event travels on to the parent, so the form scrolls instead.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// Fills the box after the field has been handed out. `table` is held as a pointer across the wait,
// so the table must outlive the query.
Handler AddRows(QComboBox* box, const TableInfo* table, FieldBinding* binding)
{
    for (const TablePtr& row : co_await Table::Select(*table))
        box->addItem(RecordRegistry::DisplayText(*row), row->Id);
    // A record bound before the rows arrived found no entry for its value; this selects it now. A
    // pending edit is left alone.
    binding->Refresh();
}

// A null id is shown as 0.
Field Select(SelectBox* box, const FieldColumn& column)
{
    const Field field =
        Bound(box, column, [box](const QVariant& id) { box->SetId(id.toInt()); }, [box] { return box->Id(); });
    QObject::connect(field.Binding(), &FieldBinding::Leaving, box, &SelectBox::CancelPick);
    return EditedBy(field, box, &SelectBox::IdChanged);
}

} // namespace

Field TextField(const FieldColumn& column)
{
    return Line(new QLineEdit, column);
}

// Return starts a new line here, so only losing the focus commits.
Field NotesField(const FieldColumn& column, int lines)
{
    QPlainTextEdit* area = ui::TextArea(column.name, lines);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto show = [area](const QVariant& value) {
        // setPlainText would reset the cursor and the undo history, so it runs only for a
        // different text. Two records with equal notes therefore need the undo stacks cleared on
        // Leaving.
        if (value.toString() != area->toPlainText())
            area->setPlainText(value.toString());
    };
    Field field = Bound(area, column, show, [area] { return Present(area->toPlainText()); });
    QObject::connect(area, &QPlainTextEdit::textChanged, field.Binding(), &FieldBinding::Touch);
    QObject::connect(field.Binding(), &FieldBinding::Leaving, area,
                     [area] { area->document()->clearUndoRedoStacks(); });
    return field.Wide();
}

Field EmailField(const FieldColumn& column)
{
    return Line(new KorInput(KorInput::EMAIL), column);
}

Field PhoneField(const FieldColumn& column)
{
    return Line(new KorInput(KorInput::PHONE), column);
}

// The time is normalized on commit, and the Refresh that follows puts the normalized form on the
// screen.
Field ClockField(const FieldColumn& column)
{
    auto* input = new KorInput(KorInput::TIME);
    return Line(input, column, [input] { return Present(KorInput::NormalizeTime(input->text())); }).Width(72);
}

// A chosen suggestion is stored at once; typed text waits for Return or the loss of focus.
Field SuggestField(const FieldColumn& column, const QString& lovKey)
{
    auto* box = new KorTextBox(lovKey);
    return EditedBy(Line(box, column), box, &KorTextBox::Chosen);
}

Field FileField(const FieldColumn& column)
{
    return Path(new SelectBoxFilePicker, column);
}

Field FolderField(const FieldColumn& column)
{
    return Path(new SelectBoxFolderPicker, column);
}

// Shows a text computed from the record and stores nothing. The empty take function is never
// called: ReadOnly locks the binding, so Touch cannot mark it and Commit returns early.
Field ShownField(const QString& objectName, const QString& caption, std::function<QString(const Table&)> text)
{
    auto* edit = new QLineEdit;
    const auto show = [edit, text](const Table& record) {
        edit->setText(text(record));
        edit->setCursorPosition(0);
    };
    return Field(new FieldBinding(edit, {objectName}, show, {}), Lang::GetString(caption)).ReadOnly();
}

Field NumberField(const FieldColumn& column)
{
    auto* input =
        new NumberInput(column.type == ColumnType::Double ? NumberInput::Kind::Decimal : NumberInput::Kind::Whole);
    // A refused number gives an invalid value: the record keeps the old one, while Commit sees the
    // refusal and leaves the typed text to be mended.
    const auto read = [input] { return input->FinishOrRefuse() ? input->Value() : QVariant(); };
    return Typed(Bound(
                     input, column, [input](const QVariant& value) { input->SetValue(value); }, read),
                 input)
        .Width(NumberWidth);
}

// Unlike NumberField it does not refuse: where Number() gives nothing valid, 0 is stored.
Field WholeNumberField(const FieldColumn& column)
{
    auto* input = new KorInput(KorInput::INTEGER);
    const auto read = [input] {
        const QVariant number = input->Number();
        return number.isValid() ? number : QVariant(0);
    };
    return Line(input, column, read).Width(NumberWidth);
}

// The column holds minutes. A refused text is handled as in NumberField.
Field DurationField(const FieldColumn& column, int minimum)
{
    auto* box = new TimeTextBox(minimum);
    const auto read = [box] { return box->FinishOrRefuse() ? QVariant(box->Minutes()) : QVariant(); };
    return Typed(Bound(
                     box, column, [box](const QVariant& value) { box->SetMinutes(value.toInt()); }, read),
                 box)
        .Unit("Std.");
}

// `clicked` is emitted for the user's clicks but not for setChecked, so showing a record triggers
// no edit.
Field Switch(const FieldColumn& column)
{
    auto* toggle = new ToggleSwitch(column.name);
    const auto show = [toggle](const QVariant& value) { toggle->setChecked(value.toBool()); };
    return EditedBy(Bound(toggle, column, show, [toggle] { return toggle->isChecked(); }), toggle,
                    &ToggleSwitch::clicked);
}

namespace {

/// Like SteadyComboBox: scrolling a form must not move a slider.
class SteadySlider : public QSlider
{
public:
    SteadySlider() : QSlider(Qt::Horizontal) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

} // namespace

// The number behind the slider follows every movement, but the record takes the value only when a
// drag ends or a key or click has moved the handle.
Field SliderField(const FieldColumn& column, int minimum, int maximum)
{
    auto* slider = new SteadySlider;
    slider->setRange(minimum, maximum);
    // A range of 0 to 100 gives steps of 10; for 0 to 5 the division gives 0, which is raised to
    // 1.
    slider->setPageStep(std::max(1, (maximum - minimum) / 10));
    slider->setMinimumWidth(160);
    auto* value = ui::Caption({});
    // Room for the digits of the maximum, so that the slider does not change its width when the
    // number goes from 9 to 10.
    value->setMinimumWidth(QFontMetrics(value->font()).horizontalAdvance(QString::number(maximum)) + 8);
    // A first value equal to the slider's own emits no valueChanged, and the label would stay
    // blank.
    value->setNum(slider->value());
    QObject::connect(slider, &QSlider::valueChanged, value, [value](int number) { value->setNum(number); });
    const auto show = [slider](const QVariant& number) { slider->setValue(number.toInt()); };
    Field field = Bound(slider, column, show, [slider] { return slider->value(); });
    QObject::connect(slider, &QSlider::sliderReleased, field.Binding(), &FieldBinding::Edit);
    // Keys and clicks beside the handle change the value without a drag.
    QObject::connect(slider, &QSlider::actionTriggered, field.Binding(), [slider, binding = field.Binding()] {
        // actionTriggered comes before the slider takes its new value, so Edit is queued to read
        // the value afterwards. During a drag it is skipped, as sliderReleased commits then.
        if (!slider->isSliderDown())
            QMetaObject::invokeMethod(binding, &FieldBinding::Edit, Qt::QueuedConnection);
    });
    return field.With(value);
}

Field DateField(const FieldColumn& column)
{
    return Dates(new KorDateTime3({.isOneDate = true, .ShowOnlyDate = true}), column);
}

Field DateTimeField(const FieldColumn& column)
{
    return Dates(new KorDateTime3({.isOneDate = true}), column);
}

// The caption replaces that of the start column, as the input stands for both.
Field PeriodField(const FieldColumn& start, const FieldColumn& end, bool withTimes)
{
    Field field = Dates(new KorDateTime3({.ShowOnlyDate = !withTimes}), start, end.name).Caption("Zeitraum");
    return withTimes ? field.Wide() : field;
}

// Each entry carries its value as item data, which Combo compares with the stored value; the text
// is only for display.
Field ChoiceField(const FieldColumn& column, const std::vector<Choice>& choices)
{
    auto* box = new SteadyComboBox;
    for (const Choice& choice : choices)
        box->addItem(choice.text, choice.value.value);
    return Combo(box, column);
}

// With a `noneValue`, an entry for it stands before the table's rows; without one, the box is
// empty until they have loaded.
Field RowChoiceField(const FieldColumn& column, const TableInfo& table, std::optional<int> noneValue)
{
    const Field field = ChoiceField(column, noneValue ? std::vector<Choice>{{*noneValue, Lang::GetString("unknown")}}
                                                      : std::vector<Choice>{});
    AddRows(static_cast<QComboBox*>(field.Input()), &table, field.Binding());
    return field;
}

// The text itself is stored, not its position in the list, so reordering `texts` changes no
// record.
Field TextChoiceField(const FieldColumn& column, const QStringList& texts)
{
    auto* box = new SelectBoxString(texts);
    const auto show = [box](const QVariant& value) { box->SetText(value.toString()); };
    const Field field = Bound(box, column, show, [box] { return Present(box->Text()); });
    QObject::connect(field.Binding(), &FieldBinding::Leaving, box, &PickBox::CancelPick);
    return EditedBy(field, box, &SelectBoxString::Changed);
}

// A caption equal to the column's name means that none was declared, so the title of the related
// table takes its place.
Field RecordBox(const FieldColumn& column, const QString& tableName, const QString& controlName)
{
    Field field = Select(new SelectBox(tableName, controlName), column);
    return column.caption == column.name ? field.Caption(RecordRegistry::Title(tableName)) : field;
}

Field UniversalBox(const FieldColumn& column, const QString& tableName)
{
    return Select(SelectBox::Universal(tableName), column);
}

// A CompanyId of 0 means that no company is selected, and the box is then left unrestricted here.
// The cast holds because RecordBox always creates a SelectBox.
Field CompanyBox(const FieldColumn& column)
{
    const Field field = RecordBox(column, "KorvaneCompany").Caption("table_company");
    // While a company is selected, every list keeps to it: a record without one would be in none of them, and so
    // could neither be opened nor deleted any more. Another company can still be picked.
    if (Generell::CompanyId != 0)
        static_cast<SelectBox*>(field.Input())->SetAllowed(Generell::UserIsAdministrator, false);
    return field;
}

Field InfoField(const FieldColumn& state, const FieldColumn& text)
{
    auto* info = new KorInfo;
    const auto show = [info, state = state.name, text = text.name](const Table& record) {
        info->SetInfo(record.GetField(state).toInt(), record.GetField(text).toString());
    };
    const auto take = [info, state = state.name, text = text.name](Table& record) {
        record.SetField(state, info->InfoState());
        // An absent text reads as empty, so without this comparison changing only the state would
        // also write an empty text over it.
        if (info->InfoText() != record.GetField(text).toString())
            record.SetField(text, Present(info->InfoText()));
    };
    auto* binding = new FieldBinding(info, {state.name, text.name}, show, take);
    QObject::connect(binding, &FieldBinding::Leaving, info, &KorInfo::CloseFlyout);
    return EditedBy({binding, "Info"}, info, &KorInfo::Changed);
}

FormRow CustomRows()
{
    return ui::Wide(new CustomFields(CustomFields::Arrangement::TextRows));
}

FormRow CustomGrid()
{
    return ui::Wide(new CustomFields(CustomFields::Arrangement::TypedGrid));
}

} // namespace korvane
