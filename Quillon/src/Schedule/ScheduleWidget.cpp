/*
 * Runs the schedule dialog: a list of twelve templates on the left and the week of the current one
 * on the right. The weeks live in m_listTemplates with a changed flag for each; the week frame
 * holds the working copy, which SaveCurrentTemplate() writes back when another template is picked
 * or OK is pressed. InitTempByType() decides what may be edited, OnTempChanged() switches between
 * templates. OnConfirm() checks names, stores the week and emits the modified signals, after which
 * a receiver can fetch data and names with the GetModified functions. Template ids equal list
 * indices except for the custom template, whose id is 1000 and whose index is 11.
 */
#include "Schedule/ScheduleWidget.h"

#include "Button/PushButton.h"
#include "CheckWidget/RadioEditComb.h"
#include "Dialogs/WarnDlg.h"
#include "LineEdit/RegExpValidator.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Schedule/ScheduleFrame.h"
#include "ShareTools/ShareTools.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kelui {

namespace {

    // The left and right margins of the layouts that hold the widget, from the outermost in; -1
    // when the layout does not hold it.
    int sideMargins(const QLayout* layout, const QWidget* widget)
    {
        if (!layout)
            return -1;
        const int own = layout->contentsMargins().left() + layout->contentsMargins().right();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == widget)
                return own;
            // For a widget or a spacer item->layout() is null, which the recursion answers with
            // -1, and the search goes on. 0 is a valid sum, so "not found" needs a negative value.
            const int inner = sideMargins(item->layout(), widget);
            if (inner >= 0)
                return own + inner;
        }
        return -1;
    }

    // The custom template sits behind the eleven that the entries list.
    constexpr int customTemplateId = 1000;
    constexpr int templateCount = 12;
    constexpr int customTemplateIndex = templateCount - 1;

    // Ids 0 to 10 are their own index and 1000 gives 11; other ids, 11 among them, give -1.
    // Callers must test for that before they index a list.
    int templateIndex(int id)
    {
        if (id == customTemplateId)
            return customTemplateIndex;
        return id >= 0 && id < customTemplateIndex ? id : -1;
    }

    // These texts have a translation context of their own, apart from the tr() calls below. The
    // calls therefore mark their strings with QT_TRANSLATE_NOOP and the same context, so that the
    // translation tools find them.
    QString formText(const char* text) { return QCoreApplication::translate("ScheduleWidgetClass", text); }

    const char* const entryNames[templateCount] = { "pDayFrame", "pWorkDayFrame", "pAlarmFrame", "pTemp01Frame", "pTemp02Frame", "pTemp03Frame", "pTemp04Frame",
        "pTemp05Frame", "pTemp06Frame", "pTemp07Frame", "pTemp08Frame", "pCustomFrame" };

}

// Plain pointers to the dialog's widgets, which belong to their Qt parents and are not deleted
// with this struct. The pointers hold nothing usable until setupUi() has run.
struct ScheduleWidget::Form {
    QGridLayout* gridLayout;
    QVBoxLayout* verticalLayout_2;
    QList<RadioEditComb*> entries;
    QHBoxLayout* horizontalLayout_2;
    QPushButton* m_pBtnContinuous;
    PushButton* m_pBtnEvent;
    PushButton* m_pBtnCommand;
    PushButton* m_pBtnReserved;
    PushButton* m_pBtnRemove;
    PushButton* m_pBtnEmpty;
    PushButton* m_pBtnCopy;
    PushButton* m_pBtnSaveAs;
    PushButton* m_pBtnEditTemp;
    ScheduleFrame* m_pScheduleFrame;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ScheduleWidgetClass"));
        form->resize(1026, 474);
        form->setWindowTitle(QStringLiteral("Form"));
        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        // The dialog's centre area has side margins of its own; doubled, they would squeeze the names.
        gridLayout->setContentsMargins(0, 9, 0, 9);

        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        // The order of entryNames fixes the index of each entry, and the rest of the class uses
        // that same index for the template's data, name and flags.
        for (const char* name : entryNames) {
            auto* entry = new RadioEditComb(form);
            entry->setObjectName(QLatin1String(name));
            entry->setMinimumWidth(120);
            entry->setFixedHeight(30);
            entry->setFrameShape(QFrame::NoFrame);
            entry->setFrameShadow(QFrame::Plain);
            verticalLayout_2->addWidget(entry);
            entries.append(entry);
        }
        verticalLayout_2->addStretch();
        gridLayout->addLayout(verticalLayout_2, 0, 0, 2, 1);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        m_pBtnContinuous = new QPushButton(form);
        m_pBtnEvent = new PushButton(form);
        m_pBtnEvent->setIconSize(QSize(16, 16));
        m_pBtnCommand = new PushButton(form);
        m_pBtnReserved = new PushButton(form);
        const QList<QPushButton*> typeButtons = { m_pBtnContinuous, m_pBtnEvent, m_pBtnCommand, m_pBtnReserved };
        const char* const typeNames[] = { "m_pBtnContinuous", "m_pBtnEvent", "m_pBtnCommand", "m_pBtnReserved" };
        // Parallel to typeButtons and typeNames: a new type has to be added at the same place in
        // the three arrays, or a button would carry another type's value.
        const int types[] = { ScheduleData::Continuous, ScheduleData::Event, ScheduleData::Command, ScheduleData::Intelligent };
        for (int i = 0; i < typeButtons.size(); ++i) {
            typeButtons.at(i)->setObjectName(QLatin1String(typeNames[i]));
            typeButtons.at(i)->setMinimumWidth(110);
            typeButtons.at(i)->setFixedHeight(24);
            // The buttons lose their object names to "CurSelectedBtn" and back; the skin finds each
            // type's icon by this property instead.
            typeButtons.at(i)->setProperty("scheduleType", types[i]);
            horizontalLayout_2->addWidget(typeButtons.at(i));
        }
        m_pBtnRemove = new PushButton(form);
        m_pBtnRemove->setObjectName(QStringLiteral("m_pBtnRemove"));
        m_pBtnEmpty = new PushButton(form);
        m_pBtnEmpty->setObjectName(QStringLiteral("m_pBtnEmpty"));
        m_pBtnEmpty->setIconSize(QSize(20, 20));
        m_pBtnCopy = new PushButton(form);
        m_pBtnCopy->setObjectName(QStringLiteral("m_pBtnCopy"));
        for (PushButton* button : { m_pBtnRemove, m_pBtnEmpty, m_pBtnCopy }) {
            button->setFixedHeight(24);
            horizontalLayout_2->addWidget(button);
        }
        // Takes up the spare width and so pushes the two buttons that follow to the right end of
        // the row.
        horizontalLayout_2->addSpacerItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_pBtnSaveAs = new PushButton(form);
        m_pBtnSaveAs->setObjectName(QStringLiteral("m_pBtnSaveAs"));
        // At least 180 wide, and as wide as its text needs under the skin's padding.
        m_pBtnSaveAs->setMinimumWidth(180);
        m_pBtnSaveAs->setFixedHeight(24);
        horizontalLayout_2->addWidget(m_pBtnSaveAs);
        m_pBtnEditTemp = new PushButton(form);
        m_pBtnEditTemp->setObjectName(QStringLiteral("m_pBtnEditTemp"));
        m_pBtnEditTemp->setMinimumWidth(90);
        m_pBtnEditTemp->setFixedHeight(24);
        horizontalLayout_2->addWidget(m_pBtnEditTemp);
        gridLayout->addLayout(horizontalLayout_2, 0, 1);

        m_pScheduleFrame = new ScheduleFrame(form);
        m_pScheduleFrame->setObjectName(QStringLiteral("m_pScheduleFrame"));
        m_pScheduleFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        m_pScheduleFrame->setFrameShape(QFrame::StyledPanel);
        m_pScheduleFrame->setFrameShadow(QFrame::Raised);
        gridLayout->addWidget(m_pScheduleFrame, 1, 1);

        m_pBtnContinuous->setText(formText(QT_TRANSLATE_NOOP("ScheduleWidgetClass", "Continuous")));
        m_pBtnEvent->setText(formText(QT_TRANSLATE_NOOP("ScheduleWidgetClass", "Event Recording")));
        m_pBtnCommand->setText(formText(QT_TRANSLATE_NOOP("ScheduleWidgetClass", "Command")));
        m_pBtnSaveAs->setText(formText(QT_TRANSLATE_NOOP("ScheduleWidgetClass", "Save to Schedule Template")));
        m_pBtnEditTemp->setText(formText(QT_TRANSLATE_NOOP("ScheduleWidgetClass", "Edit")));
    }

    QList<QPushButton*> typeButtons() const { return { m_pBtnContinuous, m_pBtnEvent, m_pBtnCommand, m_pBtnReserved }; }
};

ScheduleWidget::ScheduleWidget(QWidget* parent)
    : ScheduleWidget(RecordSchedule, parent)
{
}

// The first two templates are fixed for an event-only schedule, the first three otherwise; the
// entries after them can be renamed. InitSchedule() reads the options, the holiday flag and this
// count, so they have to be set before it runs.
ScheduleWidget::ScheduleWidget(Options options, QWidget* parent)
    : BaseDialog(FixedSizeTitle(), parent)
    , m_pForm(new Form)
    , m_options(options)
    , m_bHoliday(false)
    , m_nFixedCount(options == EventOnlySchedule ? 2 : 3)
{
    InitSchedule();
    SetFixedSize(925, 555);
}

ScheduleWidget::ScheduleWidget(Options options, bool holiday, QWidget* parent)
    : BaseDialog(FixedSizeTitle(), parent)
    , m_pForm(new Form)
    , m_options(options)
    , m_bHoliday(holiday)
    , m_nFixedCount(options == EventOnlySchedule ? 2 : 3)
{
    InitSchedule();
    if (holiday) {
        SetFixedSize(925, 570);
    } else {
        m_pForm->m_pScheduleFrame->setFixedHeight(400);
        SetFixedSize(925, 555);
    }
}

ScheduleWidget::~ScheduleWidget()
{
    // The buttons go before the week frame among the child widgets; the frame must not reach them.
    disconnect(m_pForm->m_pScheduleFrame, nullptr, this, nullptr);
}

// Day keys run from 0 to 6, with 7 for the holiday. The number must match the rows of the week
// frame, which loads nothing from a template with a different key count.
int ScheduleWidget::DayCount() const { return m_bHoliday ? 8 : 7; }

void ScheduleWidget::InitSchedule()
{
    Q_ASSERT(m_options == RecordSchedule || m_options == CaptureSchedule || m_options == EventOnlySchedule);
    setCloseButtonVisible(true);
    setTitle(tr("Templates Management"));
    setConfirmButtonText(tr("OK"));

    Form& ui = *m_pForm;
    ui.setupUi(getSetupUiWidget());
    ui.m_pBtnReserved->hide();
    ui.m_pBtnEditTemp->hide();
    ui.m_pBtnSaveAs->hide();
    ui.m_pBtnRemove->setToolTip(tr("Remove"));
    ui.m_pBtnEmpty->setToolTip(tr("Delete All"));
    ui.m_pBtnCopy->setToolTip(tr("Copy to"));
    connect(ui.m_pBtnSaveAs, &QPushButton::clicked, this, &ScheduleWidget::OnCustomizedTemplateSaveAs);

    // A template without periods still has a key with an empty list for each day, because the week
    // frame checks the key count on loading.
    ScheduleTemplateData empty;
    for (int day = 0; day < DayCount(); ++day)
        empty.insert(day, {});
    for (int i = 0; i < templateCount; ++i) {
        m_listTemplates.append(empty);
        m_listDataFlags.append(false);
    }
    if (m_bHoliday)
        ui.m_pScheduleFrame->LoadHoliday();
    // Connected before the event-only branch below emits the type, otherwise the week frame would
    // miss that first setting.
    connect(this, &ScheduleWidget::SignalTypeChange, ui.m_pScheduleFrame, &ScheduleFrame::SignalTypeChange);

    if (m_options == CaptureSchedule) {
        ui.m_pBtnContinuous->setText(tr("Schedule Capture"));
        ui.m_pBtnEvent->setText(tr("Event Capture"));
        ui.m_pBtnCommand->hide();
    } else if (m_options == EventOnlySchedule) {
        // The type buttons are hidden for this kind of schedule, so the type is set once here
        // instead of by a click.
        m_curType = ScheduleData::Event;
        Q_EMIT SignalTypeChange(ScheduleData::Event);
    }

    connect(ui.m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(ui.m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(ui.m_pBtnCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(ui.m_pBtnReserved, &QPushButton::clicked, this, &ScheduleWidget::OnBtnIntellRecord);
    connect(ui.m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(ui.m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(ui.m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(ui.m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);

    ui.entries.at(0)->SetText(tr("Day Template"));
    ui.entries.at(1)->SetText(tr("Business Day"));
    ui.entries.at(customTemplateIndex)->SetText(tr("Custom"));
    // The user templates are numbered on from the last fixed one.
    const QStringList userNames = { tr("Template01"), tr("Template02"), tr("Template03"), tr("Template04"), tr("Template05"), tr("Template06"),
        tr("Template07"), tr("Template08"), tr("Template09") };
    // Nine user templates follow two fixed ones, and eight follow three. Index 10 is therefore
    // Template09 here (10 - 2 = 8, counted from 0) and Template08 in the other branch (10 - 3 =
    // 7).
    if (m_options == EventOnlySchedule) {
        for (QPushButton* button : ui.typeButtons())
            button->hide();
        for (int i = 2; i < customTemplateIndex; ++i)
            ui.entries.at(i)->SetText(userNames.at(i - 2));
    } else {
        ui.entries.at(2)->SetText(tr("Event Template"));
        for (int i = 3; i < customTemplateIndex; ++i)
            ui.entries.at(i)->SetText(userNames.at(i - 3));
    }

    for (int i = 0; i < templateCount; ++i) {
        RadioEditComb* entry = ui.entries.at(i);
        entry->SetShowOption(i < m_nFixedCount ? RadioEditComb::SHOW_RADIO : RadioEditComb::SHOW_EDIT);
        auto* validator = new RegExpValidator(32, this);
        // A character the GUI codec cannot carry would be stored as "?": refused like a byte too many.
        validator->SetRefuseUnencodable(true);
        entry->SetValidator(validator);
        entry->SetId(i == customTemplateIndex ? customTemplateId : i);
        entry->setVisible(i != customTemplateIndex);
        // Read back from the entry so that a later comparison with its text finds a difference
        // just when the name was changed.
        m_listNames.append(entry->GetText());
        m_listNameFlags.append(false);
        connect(entry, &RadioEditComb::SignalSelected, this, &ScheduleWidget::OnTempChanged);
    }

    connect(this, &ScheduleWidget::SignalDeleteSelectItem, ui.m_pScheduleFrame, &ScheduleFrame::SignalDeleteSelectItem);
    connect(ui.m_pScheduleFrame, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);

    // The slots connected below close the dialog themselves with accept() or reject(). That lets a
    // refused name or a declined question keep it open.
    setConfirmButtonBehavior(false);
    setCancelButtonBehavior(false);
    setCloseBtnBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &ScheduleWidget::OnConfirm);
    connect(this, &BaseDialog::signalCancelButtonClicked, this, &ScheduleWidget::OnCancleClicked);
    connect(this, &BaseDialog::signalCloseButtonClicked, this, &ScheduleWidget::OnCloseClicked);

    // Prepares the look for the first template; the week is not loaded and m_nCurTemplate is not
    // set here. The owner picks the template through SetCurrentTemplate() or
    // SetRecordParameters().
    ui.entries.at(0)->SetSelected(true, false);
    InitTempByType(0);
}

// Keys that no child widget took end here, so Escape and Return do not reach the base class, where
// a dialog would close or press its default button.
void ScheduleWidget::keyPressEvent(QKeyEvent*) { }

// The week frame gets the type first through the signal. A receiver may delete the dialog, hence
// the check before members are touched.
void ScheduleWidget::ChangeType(ScheduleData::ScheduleItemType type)
{
    QPointer<ScheduleWidget> self(this);
    Q_EMIT SignalTypeChange(type);
    if (!self)
        return;
    m_curType = type;
    ResetStyleSheet();
}

void ScheduleWidget::OnBtnContinue() { ChangeType(ScheduleData::Continuous); }

void ScheduleWidget::OnBtnEvent() { ChangeType(ScheduleData::Event); }

void ScheduleWidget::OnBtnCommand() { ChangeType(ScheduleData::Command); }

void ScheduleWidget::OnBtnIntellRecord() { ChangeType(ScheduleData::Intelligent); }

// Marks the button of the current type by giving it the object name the style sheet selects on,
// and turns that button's icon into the cursor over the tracks. In a read-only template no button
// is marked.
void ScheduleWidget::ResetStyleSheet()
{
    const QList<QPushButton*> buttons = m_pForm->typeButtons();
    for (QPushButton* button : buttons)
        button->setObjectName(QString());
    QPushButton* current = nullptr;
    if (m_bEditable) {
        for (QPushButton* button : buttons) {
            if (button->property("scheduleType").toInt() == m_curType)
                current = button;
        }
    }
    if (current)
        current->setObjectName(QStringLiteral("CurSelectedBtn"));
    // Polished before the icon is read: the icon comes from the style sheet.
    for (QPushButton* button : buttons)
        ShareTools::reloadStyle(button);
    if (current) {
        const QPixmap pixmap = current->icon().pixmap(QSize(16, 16), QIcon::Normal, QIcon::On);
        // Without an icon the tracks keep the cursor they had.
        if (!pixmap.isNull())
            m_pForm->m_pScheduleFrame->SetCursor(QCursor(pixmap));
    }
    update();
}

// Sets up the dialog for a template in two steps: first everything is locked, then an editable
// template unlocks the type buttons, Delete All and the week. Remove and Copy stay disabled until
// OnScenceSelected() reports selected bars.
void ScheduleWidget::InitTempByType(int id)
{
    Form& ui = *m_pForm;
    ui.m_pScheduleFrame->SetFilter(true);
    for (QPushButton* button : ui.typeButtons())
        button->setEnabled(false);
    ui.m_pBtnRemove->setEnabled(false);
    ui.m_pBtnEmpty->setEnabled(false);
    ui.m_pBtnCopy->setEnabled(false);
    m_bEditable = false;

    if (id == customTemplateId) {
        setTitle(tr("Customized Schedule"));
        for (RadioEditComb* entry : qAsConst(ui.entries))
            entry->hide();
        ui.m_pBtnSaveAs->show();
        // 750 wide, unless the week's rows need more: the day names beside the 635-pixel tracks,
        // plus the margins of the layouts around the week.
        int needed = ui.m_pScheduleFrame->minimumSizeHint().width();
        // Climbs from the week frame to the dialog and adds the side margins met at each level. A
        // level whose layout does not hold the widget answers -1 and counts as 0. If the sum is
        // 720 the dialog gets 750 pixels, with 790 it gets 790.
        for (const QWidget* inner = ui.m_pScheduleFrame; inner && inner != this; inner = inner->parentWidget())
            needed += inner->parentWidget() ? qMax(0, sideMargins(inner->parentWidget()->layout(), inner)) : 0;
        SetFixedSize(qMax(750, needed), height());
    } else {
        // The second argument is true from m_nFixedCount on, for the entries created with
        // SHOW_EDIT.
        for (int i = 0; i < ui.entries.size(); ++i)
            ui.entries.at(i)->SetSelected(ui.entries.at(i)->GetId() == id, i >= m_nFixedCount);
    }

    const bool recording = TestOptions(RecordSchedule) || TestOptions(CaptureSchedule);
    // The bounds 2 and 1 are the last fixed ids and must stay in step with m_nFixedCount, which is
    // 3 or 2. Id 2 is thus read-only for recording and capture but editable in an event-only
    // schedule.
    m_bEditable = (recording && 2 < id && id <= customTemplateId) || (TestOptions(EventOnlySchedule) && 1 < id && id <= customTemplateId);
    if (m_bEditable) {
        for (QPushButton* button : ui.typeButtons())
            button->setEnabled(true);
        ui.m_pBtnEmpty->setEnabled(true);
        ui.m_pScheduleFrame->SetFilter(false);
    }
    // Comes after m_bEditable has its new value, because the marking of the current type depends
    // on it.
    ResetStyleSheet();
    ui.m_pScheduleFrame->SetEnableEdit(m_bEditable);
}

// The signal is passed on to the week frame, connected in InitSchedule(). A receiver may delete
// the dialog, so update() is guarded.
void ScheduleWidget::OnBtnDelete()
{
    QPointer<ScheduleWidget> self(this);
    Q_EMIT SignalDeleteSelectItem();
    if (self)
        update();
}

// Empties the week on show and marks it modified; the stored template keeps its periods until
// SaveCurrentTemplate() runs.
void ScheduleWidget::OnBtnEmpty()
{
    m_pForm->m_pScheduleFrame->Clear();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    // Created on first use and kept for later ones, so the connection is made once and a picked
    // day is not copied twice.
    if (!m_pDaySelect) {
        m_pDaySelect = new ScheduleDaySelect(this, m_bHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::SignalCheckedDay, m_pForm->m_pScheduleFrame, &ScheduleFrame::OnCheckdDay);
    }
    m_pDaySelect->SetCurCheckedDay(m_pForm->m_pScheduleFrame->GetCurrentSceneDay());
    m_pDaySelect->move(m_pForm->m_pBtnCopy->mapToGlobal(m_pForm->m_pBtnCopy->rect().bottomLeft()));
    m_pDaySelect->show();
}

void ScheduleWidget::OnScenceSelected(bool selected)
{
    m_pForm->m_pBtnRemove->setEnabled(selected && m_bEditable);
    m_pForm->m_pBtnCopy->setEnabled(selected && m_bEditable);
}

void ScheduleWidget::OnEditTemplate() { }

void ScheduleWidget::ReturnToSelectionMode() { }

// Compares for equality; the options are alternatives and not flags to be combined.
bool ScheduleWidget::TestOptions(Options options) const { return m_options == options; }

// Switches to another template. The order matters: edits are stored while m_nCurTemplate still
// names the old template, then the id changes, the buttons are set up for it and its week is
// loaded. An unknown id or the current one changes nothing.
void ScheduleWidget::OnTempChanged(int id)
{
    const int index = templateIndex(id);
    if (index < 0 || id == m_nCurTemplate)
        return;
    Form& ui = *m_pForm;
    ui.m_pScheduleFrame->SetNoSelected();
    // A direct call, as from SetRecordParameters(), need not have an entry as its sender;
    // InitTempByType() then selects the entry by its id.
    if (auto* picked = qobject_cast<RadioEditComb*>(sender())) {
        for (int i = 0; i < ui.entries.size(); ++i)
            ui.entries.at(i)->SetSelected(ui.entries.at(i) == picked, i >= m_nFixedCount);
    }
    // Before any template was shown there is nothing to keep the week's edits in.
    if (ui.m_pScheduleFrame->CheckForSave() && templateIndex(m_nCurTemplate) >= 0) {
        // Remembered for OnConfirm(), because loading the next week clears the modified flags and
        // the change would go unreported.
        m_bDataSaved = true;
        SaveCurrentTemplate();
    }
    m_nCurTemplate = id;
    InitTempByType(id);
    ui.m_pScheduleFrame->LoadScheduleTemplate(m_listTemplates.at(index));
}

// The data is used for the custom template; for ids 0 to 10 the stored week is shown and the data
// ignored. Other ids do nothing.
void ScheduleWidget::SetRecordParameters(int id, const ScheduleTemplateData& data)
{
    if (id < 0)
        return;
    if (id == customTemplateId) {
        ScheduleTemplateData& custom = m_listTemplates[customTemplateIndex];
        // Days the data does not reach keep what they had: seven days given to a dialog with a
        // holiday replace days 0 to 6 and leave day 7.
        const int days = std::min(DayCount(), data.size());
        for (int day = 0; day < days; ++day)
            custom[day] = data.value(day);
        m_pForm->m_pScheduleFrame->LoadScheduleTemplate(custom);
    } else if (id < customTemplateIndex) {
        m_pForm->m_pScheduleFrame->LoadScheduleTemplate(m_listTemplates.at(id));
    } else {
        return;
    }
    // Loading has cleared the modified flags, so this call does not store the new week under the
    // former template. If the id is already current it returns at once, and the load above has
    // done the work.
    OnTempChanged(id);
}

// With no data, the custom template gets zero days copied and so shows its stored week.
void ScheduleWidget::SetCurrentTemplate(int id) { SetRecordParameters(id, ScheduleTemplateData()); }

// Taken from the week on show, so it includes edits not yet stored in a template.
ScheduleTemplateData ScheduleWidget::GetRecordParameters() const { return m_pForm->m_pScheduleFrame->GetCurTemplateData(); }

int ScheduleWidget::GetCurrentTemplate() const { return m_nCurTemplate; }

// Fills the store without touching the week on show or the changed flags. A template already
// displayed has to be set again through SetCurrentTemplate() to show the new periods.
void ScheduleWidget::AddScheduleTemplate(const QList<ScheduleTemplateData>& templates)
{
    const int count = std::min(templateCount, templates.size());
    for (int i = 0; i < count; ++i) {
        const int days = std::min(DayCount(), templates.at(i).size());
        for (int day = 0; day < days; ++day)
            m_listTemplates[i][day] = templates.at(i).value(day);
    }
}

// An empty name leaves the default in place. Entry and stored name are set together, so the new
// name does not count as a user's change.
void ScheduleWidget::SetTemplateName(const QList<QString>& names)
{
    const int count = std::min(templateCount, names.size());
    for (int i = 0; i < count; ++i) {
        if (names.at(i).isEmpty())
            continue;
        m_pForm->entries.at(i)->SetText(names.at(i));
        m_listNames[i] = names.at(i);
    }
}

// Copies the stored weeks and their flags; edits still in the week frame are missing until
// OnConfirm() or a switch of template stores them. If either pointer is null, neither list is
// written.
void ScheduleWidget::GetModifiedTempData(QList<ScheduleTemplateData>* templates, QList<bool>* flags) const
{
    if (!templates || !flags)
        return;
    *templates = m_listTemplates;
    *flags = m_listDataFlags;
}

void ScheduleWidget::GetModifiedTempName(QList<QString>* names, QList<bool>* flags) const
{
    if (!names || !flags)
        return;
    *names = m_listNames;
    *flags = m_listNameFlags;
}

QString ScheduleWidget::GetTempText() const
{
    for (RadioEditComb* entry : qAsConst(m_pForm->entries)) {
        if (entry->IsSelected())
            return entry->GetText();
    }
    return QString();
}

// An id that no entry has, such as 500, gives the custom template's name.
QString ScheduleWidget::GetTempTextByIndex(int id) const
{
    for (RadioEditComb* entry : qAsConst(m_pForm->entries)) {
        if (entry->GetId() == id)
            return entry->GetText();
    }
    return m_pForm->entries.at(customTemplateIndex)->GetText();
}

void ScheduleWidget::SetMaxItemNum(int maximum) { m_pForm->m_pScheduleFrame->SetMaxItemNum(maximum); }

void ScheduleWidget::SetCommandTypeShown(bool shown) { m_pForm->m_pBtnCommand->setVisible(shown); }

// Writes the week on show to the template named by m_nCurTemplate and flags it as changed. Without
// a valid current template nothing is stored.
void ScheduleWidget::SaveCurrentTemplate()
{
    const int index = templateIndex(m_nCurTemplate);
    if (index < 0)
        return;
    m_listTemplates[index] = m_pForm->m_pScheduleFrame->GetCurTemplateData();
    m_listDataFlags[index] = true;
}

// Returns the first of the templates 0 to 10 without periods. If they are all in use the result is
// the first one after the fixed templates, and the caller replaces its week.
int ScheduleWidget::GetEmptyTemplate() const
{
    ScheduleTemplateData empty;
    for (int day = 0; day < DayCount(); ++day)
        empty.insert(day, {});
    for (int i = 0; i < customTemplateIndex; ++i) {
        if (m_listTemplates.at(i) == empty)
            return i;
    }
    return m_nFixedCount;
}

bool ScheduleWidget::MatchesSavedTemplate(const ScheduleTemplateData& week) const
{
    for (int i = 0; i < customTemplateIndex; ++i) {
        if (m_listTemplates.at(i) == week)
            return true;
    }
    return false;
}

void ScheduleWidget::OnCustomizedTemplateSaveAs()
{
    const ScheduleTemplateData week = m_pForm->m_pScheduleFrame->GetCurTemplateData();
    // A week equal to one of the first eleven templates is not stored a second time; a notice
    // appears instead.
    if (MatchesSavedTemplate(week)) {
        InformationDlg::ShowInformationAtScreenRightBottom(tr("The same template is existed."), this, false, false, false);
        return;
    }
    const int index = GetEmptyTemplate();
    m_listTemplates[index] = week;
    m_listDataFlags[index] = true;
    InformationDlg::ShowInformationAtScreenRightBottom(
        tr("The customized template has been saved as %1.").arg(m_listNames.at(index)), this, false, false, false);
    // OnConfirm() calls this function too and sends the signal itself later, so it is emitted here
    // just for a click on the button. It comes last because a receiver may delete the dialog.
    if (sender() == m_pForm->m_pBtnSaveAs)
        Q_EMIT SignalSaveTemplateModified();
}

// Checks the entries in order and stops at the first refused name, with a tooltip and the focus on
// that entry. m_listNames is updated after the whole list has passed, so a refusal leaves the
// stored names as they were.
bool ScheduleWidget::SaveTemplateName()
{
    QList<QString> names = m_listNames;
    for (int i = 0; i < m_pForm->entries.size(); ++i) {
        RadioEditComb* entry = m_pForm->entries.at(i);
        m_listNameFlags[i] = false;
        const QString text = entry->GetText();
        if (text == m_listNames.at(i))
            continue;
        QString refusal;
        if (text.trimmed().isEmpty())
            refusal = tr("Template name cannot be empty.");
        else if (names.contains(text))
            refusal = tr("Template name already exist.");
        if (!refusal.isEmpty()) {
            entry->ShowTooltip(refusal);
            entry->SetFocus();
            return false;
        }
        // The working list takes over accepted names, so two entries cannot both claim the same
        // new one. If entry 3 goes from A to C, entry 4 may then become A; entry 3 cannot take B
        // while entry 4 still holds it.
        names[i] = text;
        m_listNameFlags[i] = true;
        m_bNameSaved = true;
    }
    if (m_bNameSaved) {
        for (int i = 0; i < customTemplateIndex; ++i)
            m_listNames[i] = m_pForm->entries.at(i)->GetText();
    }
    return true;
}

bool ScheduleWidget::TemplateNameModified() const
{
    for (int i = 0; i < customTemplateIndex; ++i) {
        if (m_pForm->entries.at(i)->GetText() != m_listNames.at(i))
            return true;
    }
    return false;
}

void ScheduleWidget::OnConfirm()
{
    // The custom template hides the entries, so there are no names to check. Otherwise a refused
    // name keeps the dialog open before any week is stored.
    if (m_nCurTemplate != customTemplateId && !SaveTemplateName())
        return;
    ScheduleFrame* week = m_pForm->m_pScheduleFrame;
    if (week->CheckForSave()) {
        // The question is asked for a changed custom week that equals no saved template. Whatever
        // the answer, the week is stored at the custom index below.
        if (m_nCurTemplate == customTemplateId && !MatchesSavedTemplate(week->GetCurTemplateData())) {
            const QPointer<ScheduleWidget> alive(this);
            const bool saveAs
                = WarningDlg::CheckMessageInfo(tr("Information"), tr("Customized template was modified, do you want to save as schedule template?"), this) == 1;
            // Deleted while it asked (its parent closed), it neither saves nor reports anything.
            if (!alive)
                return;
            if (saveAs)
                OnCustomizedTemplateSaveAs();
        }
        SaveCurrentTemplate();
        // The custom template is left out, so a change to it alone does not raise the templates'
        // signal; GetRecordParameters() delivers that week.
        for (int i = 0; i < customTemplateIndex; ++i)
            m_bDataSaved = m_bDataSaved || m_listDataFlags.at(i);
    }
    // A receiver of either report may delete the dialog.
    QPointer<ScheduleWidget> self(this);
    if (m_bDataSaved) {
        Q_EMIT SignalSaveTemplateModified();
        if (!self)
            return;
        m_bDataSaved = false;
    }
    if (m_bNameSaved) {
        Q_EMIT SignalSaveTempNameModified();
        if (!self)
            return;
        m_bNameSaved = false;
    }
    accept();
}

// Asks before dropping an edited week, a template stored on switching or a renamed entry. The
// answer 0 keeps the dialog open.
void ScheduleWidget::OnCloseClicked()
{
    if (m_pForm->m_pScheduleFrame->CheckForSave() || m_bDataSaved || TemplateNameModified()) {
        if (WarningDlg::CheckMessageInfo(tr("Information"), tr("Template was modified, do you want to exit without saving it?"), this) == 0)
            return;
    }
    reject();
}

// Unlike the close button, Cancel drops changes without asking.
void ScheduleWidget::OnCancleClicked() { reject(); }

}
