#ifndef QUILLON_SCHEDULE_SCHEDULEWIDGET_H
#define QUILLON_SCHEDULE_SCHEDULEWIDGET_H

#include "quillon_export.h"

#include "Dialogs/BaseDialog.h"
#include "Schedule/ScheduleData.h"

#include <QList>
#include <QString>

#include <memory>

namespace kelui {

class ScheduleDaySelect;

/**
 * The dialog that manages weekly schedule templates: named entries on the left (read-only fixed
 * templates, then user templates whose names are edited in place, and a hidden custom template
 * for one device's own schedule, id 1000), the shown template's week on the right with the type,
 * Remove, Delete All and Copy to buttons.
 *
 * The host adds the twelve templates and their names, shows one (SetCurrentTemplate() or
 * SetRecordParameters()) and runs the dialog; switching templates keeps the edits of the one
 * left. Confirm checks the names (at most 32 bytes in the GUI codec, characters it can encode,
 * not empty, not taken), stores the shown week, reports with SignalSaveTemplateModified() and
 * SignalSaveTempNameModified() and accepts. Close asks first when anything changed. No key
 * closes the dialog.
 */
class QUILLON_EXPORT ScheduleWidget : public BaseDialog {
    Q_OBJECT

public:
    enum Options {
        RecordSchedule = 0,
        CaptureSchedule = 1,
        EventOnlySchedule = 2,
    };

    explicit ScheduleWidget(QWidget* parent = nullptr);
    explicit ScheduleWidget(Options options, QWidget* parent = nullptr);
    ScheduleWidget(Options options, bool holiday, QWidget* parent = nullptr);
    ~ScheduleWidget() override;

    /** Copies the templates' days in by index, at most twelve templates; nothing is shown or flagged. */
    void AddScheduleTemplate(const QList<ScheduleTemplateData>& templates);
    /** The entries' names by index; an empty name leaves its entry as it is. */
    void SetTemplateName(const QList<QString>& names);
    /**
     * Shows template id (0 to 10, or 1000 for the custom template, whose days are first replaced
     * by data's); other ids are ignored. Unsaved edits of the week shown before are dropped.
     */
    void SetRecordParameters(int id, const ScheduleTemplateData& data);
    void SetCurrentTemplate(int id);
    ScheduleTemplateData GetRecordParameters() const;
    /** -1 until a template is shown. */
    int GetCurrentTemplate() const;
    /** Copies of the templates and their changed flags; null pointers copy nothing. */
    void GetModifiedTempData(QList<ScheduleTemplateData>* templates, QList<bool>* flags) const;
    void GetModifiedTempName(QList<QString>* names, QList<bool>* flags) const;
    /** The name of the first selected entry; empty when none is. */
    QString GetTempText() const;
    /** The name of the entry with the id; the custom entry's for an unknown id. */
    QString GetTempTextByIndex(int id) const;
    /** Periods per day, 0 to 8. */
    void SetMaxItemNum(int maximum);
    void SetCommandTypeShown(bool shown);

Q_SIGNALS:
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SignalSaveTemplateModified();
    void SignalSaveTempNameModified();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnCommand();
    void OnBtnIntellRecord();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int id);
    void OnScenceSelected(bool selected);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();
    void OnCustomizedTemplateSaveAs();

private:
    struct Form;

    void InitSchedule();
    void InitTempByType(int id);
    void ResetStyleSheet();
    void SaveCurrentTemplate();
    int GetEmptyTemplate() const;
    bool SaveTemplateName();
    bool TemplateNameModified() const;
    bool TestOptions(Options options) const;
    void ReturnToSelectionMode();
    void ChangeType(ScheduleData::ScheduleItemType type);
    int DayCount() const;
    bool MatchesSavedTemplate(const ScheduleTemplateData& week) const;

    std::unique_ptr<Form> m_pForm;
    int m_nCurTemplate = -1;
    ScheduleDaySelect* m_pDaySelect = nullptr;
    Options m_options;
    bool m_bHoliday;
    bool m_bEditable = false;
    ScheduleData::ScheduleItemType m_curType = ScheduleData::Continuous;
    bool m_bDataSaved = false;
    bool m_bNameSaved = false;
    int m_nFixedCount;
    QList<ScheduleTemplateData> m_listTemplates;
    QList<bool> m_listDataFlags;
    QList<bool> m_listNameFlags;
    QList<QString> m_listNames;
};

}

#endif
