#ifndef QUILLON_WIDGETLAYOUT_CUSTOMLAYOUT_CUSTOMLAYOUTEDIT_H
#define QUILLON_WIDGETLAYOUT_CUSTOMLAYOUT_CUSTOMLAYOUTEDIT_H

#include "quillon_export.h"

#include "Core/File.h"
#include "Dialogs/BaseDialog.h"
#include "WidgetLayout/SplitTypeData.h"

#include <QString>

#include <memory>

class QListWidgetItem;

namespace Ui {
class CustomLayoutEdit;
}

namespace kelui {

/**
 * The "Edit Custom Layout" dialog: the stored custom layouts (at most five) in a list, and for
 * the selected one its name, grid size, merges and splits on the configurable grid. Add asks for
 * a name and stores a new 3 by 3 layout, Remove deletes after a question, Save stores name and
 * grid. Unsaved changes are offered for saving before another layout is selected, before Add and
 * before closing. Only the custom layout file is written; each stored change is reported through
 * SignalConfigChanged(), and nothing is reported when writing the file failed.
 */
class QUILLON_EXPORT CustomLayoutEdit : public BaseDialog {
    Q_OBJECT

public:
    enum ConfigChangedType { ConfigAdded = 0, ConfigModified = 1, ConfigRemoved = 2 };
    Q_ENUM(ConfigChangedType)

    explicit CustomLayoutEdit(QWidget* parent = nullptr);
    ~CustomLayoutEdit() override;

Q_SIGNALS:
    void SignalConfigChanged(CustomLayoutEdit::ConfigChangedType enumChangedType, SplitTypeData::SplitType type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void OnMergeBtnClicked();
    void OnUndoMergeBtnClicked();
    void OnConfirmBtnClicked();
    void OnClickCustomLayout(int row);
    void OnCboRowColTypeChanged(int index);
    void OnConfiguarbleLayoutWidgetRowColChanged(int rows, int columns);

private:
    void EnableConfigLayout(bool enable);
    void InitConfiguarbleLayoutWidget();
    void AlignToolRowWithGrid();
    void InitLayoutListWidget();
    bool CheckInputValid();
    bool IsChanged();
    SplitTypeData::SplitType RowColNumToSplitType(int rows, int columns) const;
    void SplitTypeToRowColNum(int& rows, int& columns, SplitTypeData::SplitType type) const;
    void UpdateUIWhenLayoutListWidgetRowChanged();
    bool OfferToSave(bool notifySaved);
    bool SaveCurrentLayout(bool notifySaved);
    QString SaveFailureText(File::SaveStep step) const;
    bool MayChangeRow();
    void SetCurrentRowUnasked(int row);
    void ShowNameTip(const QString& text);
    QListWidgetItem* NewLayoutItem(const QString& name, SplitTypeData::SplitType type, Qt::Alignment alignment) const;

    std::unique_ptr<::Ui::CustomLayoutEdit> m_ui;
    QString m_strFilePath;
    SplitTypeData::SplitType m_enumCurrentType = SplitTypeData::S_NULL;
    QString m_strCurrentName;
    bool m_bCboRowColFollows = true;
    bool m_bRowChangeAsked = false;
};

}

#endif
