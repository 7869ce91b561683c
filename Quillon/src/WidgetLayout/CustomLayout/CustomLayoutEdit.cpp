#include "WidgetLayout/CustomLayout/CustomLayoutEdit.h"

#include "Dialogs/GuardedDialog.h"
#include "Dialogs/WarnDlg.h"
#include "LineEdit/RegExpValidator.h"
#include "PublicControlFunc.h"
#include "WidgetLayout/CustomLayout/ConfigurableLayoutWidget.h"
#include "WidgetLayout/CustomLayout/LayoutNameEdit.h"
#include "Widgets/ToolTip.h"

#include "ui_CustomLayoutEdit.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <functional>

namespace kelui {

namespace {

    constexpr int nameLimitBytes = 16;
    constexpr int maxLayouts = 5;
    constexpr int newGridSide = 3;
    const QSize gridSize(676, 450);
    const QSize itemSize(180, 60);
    const QString customLayoutFile = QStringLiteral("WidgetLayout/CustomWidgetLayout.xml");
    const QString itemIcon = QStringLiteral(":/MovraDesk/CutWnd/Images/Public/Component/CutWnd/UserDefinedList.png");

    struct GridSize {
        const char* text;
        SplitTypeData::SplitType type;
        int side;
    };

    const GridSize gridSizes[] = {
        { "3 x 3", SplitTypeData::Cut_3_9, 3 },
        { "4 x 4", SplitTypeData::Cut_4_16, 4 },
        { "5 x 5", SplitTypeData::Cut_5_25, 5 },
        { "6 x 6", SplitTypeData::Cut_6_36, 6 },
    };

    void notify(const QString& text, QWidget* parent) { InformationDlg::ShowInformationAtScreenRightBottom(text, parent, false, false, false); }

    // Asks before the current row changes, whichever way the change comes: a press, a key, a
    // search by typing or a call. Removing a row moves the current row without asking.
    class RowChangeGuard : public QItemSelectionModel {
    public:
        RowChangeGuard(QAbstractItemModel* model, QObject* parent, std::function<bool()> mayChange)
            : QItemSelectionModel(model, parent)
            , m_mayChange(std::move(mayChange))
        {
        }

        using QItemSelectionModel::select;

        void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
        {
            // A view that moves the current row and then selects (extended key moves) would
            // select the refused row under the current one.
            if (!m_bRefused)
                QItemSelectionModel::select(selection, command);
        }

        void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
        {
            // The question may end with the dialog, and this guard with it, deleted.
            const QPointer<RowChangeGuard> alive(this);
            const std::function<bool()> mayChange = m_mayChange;
            const bool allowed = index == currentIndex() || mayChange();
            if (!alive)
                return;
            if (!allowed) {
                // For the rest of the event that asked only: the refusal holds until the event
                // loop runs again.
                m_bRefused = true;
                QTimer::singleShot(0, this, [this] { m_bRefused = false; });
                return;
            }
            m_bRefused = false;
            QItemSelectionModel::setCurrentIndex(index, command);
        }

    private:
        const std::function<bool()> m_mayChange;
        bool m_bRefused = false;
    };

}

CustomLayoutEdit::CustomLayoutEdit(QWidget* parent)
    : BaseDialog(FixedSizeTitle(), parent)
    , m_ui(new ::Ui::CustomLayoutEdit)
    , m_strFilePath(GetTargetPathFile(customLayoutFile))
{
    // The signal spells its argument types short; queued connections and signal spies look them
    // up under these names.
    qRegisterMetaType<CustomLayoutEdit::ConfigChangedType>("CustomLayoutEdit::ConfigChangedType");
    qRegisterMetaType<SplitTypeData::SplitType>("SplitTypeData::SplitType");

    m_ui->setupUi(getSetupUiWidget());
    setTitle(tr("Edit Custom Layout"));
    // The form brings its own margins; the frame's default ones would leave the grid no room.
    setCenterMargin(0);
    SetFixedSize(900, 620);
    setCloseButtonVisible(true);
    setConfirmButtonText(tr("Save"));
    setCancelButtonVisible(false);
    m_ui->m_pLabelLayoutName->setText(LabelWithColon(tr("LayoutName")));
    m_ui->m_pEdtLayoutName->setValidator(new RegExpValidator(nameLimitBytes, m_ui->m_pEdtLayoutName));

    QComboBox* sizes = m_ui->m_pCboRowColType;
    disconnect(sizes, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    sizes->clear();
    for (const GridSize& size : gridSizes)
        sizes->addItem(QLatin1String(size.text), static_cast<int>(size.type));
    connect(sizes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CustomLayoutEdit::OnCboRowColTypeChanged);

    InitConfiguarbleLayoutWidget();
    InitLayoutListWidget();

    connect(m_ui->m_pBtnAdd, &QPushButton::clicked, this, &CustomLayoutEdit::OnAddBtnClicked);
    connect(m_ui->m_pBtnRemove, &QPushButton::clicked, this, &CustomLayoutEdit::OnRemoveBtnClicked);
    connect(m_ui->m_pBtnMerge, &QPushButton::clicked, this, &CustomLayoutEdit::OnMergeBtnClicked);
    connect(m_ui->m_pBtnUndoMerge, &QPushButton::clicked, this, &CustomLayoutEdit::OnUndoMergeBtnClicked);
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &CustomLayoutEdit::OnConfirmBtnClicked);
    m_ui->m_pLayoutListWidget->viewport()->installEventFilter(this);
}

CustomLayoutEdit::~CustomLayoutEdit() = default;

bool CustomLayoutEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->m_pConfiguarbleLayoutWidget && event->type() == QEvent::Move)
        AlignToolRowWithGrid();
    QListWidget* list = m_ui->m_pLayoutListWidget;
    if (watched == list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QListWidgetItem* item = list->itemAt(static_cast<QMouseEvent*>(event)->pos());
            if (!item)
                return true;
            // Asked here, before the press selects anything: a refused change must leave the
            // selection where it is too. The press then finds its row current already.
            const int row = list->row(item);
            if (row != list->currentRow()) {
                if (!OfferToSave(true))
                    return true;
                SetCurrentRowUnasked(row);
            }
            return false;
        }
        // Icon mode would let a drag move the entries and a double click edit nothing useful.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            break;
        }
    }
    return BaseDialog::eventFilter(watched, event);
}

void CustomLayoutEdit::closeEvent(QCloseEvent* event)
{
    if (!OfferToSave(false)) {
        event->ignore();
        return;
    }
    BaseDialog::closeEvent(event);
}

void CustomLayoutEdit::OnAddBtnClicked()
{
    if (!OfferToSave(true))
        return;
    // Names from the list, which follows every save; the grid's records keep a renamed layout's
    // old name until the file is read again.
    QListWidget* list = m_ui->m_pLayoutListWidget;
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    // On the heap: this dialog may be deleted while the name is asked for, and the name dialog with it.
    const QPointer<CustomLayoutEdit> alive(this);
    GuardedDialog<LayoutNameEdit> nameEdit(names, 0, this);
    if (nameEdit->exec() != QDialog::Accepted || !alive)
        return;
    const QString name = nameEdit->GetName();
    Q_ASSERT(!name.isEmpty());
    if (name.isEmpty())
        return;
    ConfigurableLayoutWidget* grid = m_ui->m_pConfiguarbleLayoutWidget;
    const SplitTypeData::SplitType type = grid->AddLayoutElementConfig(newGridSide, newGridSide);
    Q_ASSERT(type != SplitTypeData::S_NULL);
    if (type == SplitTypeData::S_NULL)
        return;
    File::SaveStep step = File::SaveStep::Writing;
    if (!grid->Save(name, &step)) {
        // Written in place, the file may hold the new layout although the disk did not confirm it.
        if (step != File::SaveStep::Flushing) {
            grid->UndoAddLayoutElementConfig();
            notify(SaveFailureText(step), this);
            return;
        }
        notify(tr("The layout was saved, but the disk did not confirm it."), this);
    }
    QListWidgetItem* item = NewLayoutItem(name, type, Qt::AlignHCenter | Qt::AlignVCenter);
    list->addItem(item);
    SetCurrentRowUnasked(list->row(item));
    UpdateUIWhenLayoutListWidgetRowChanged();
    Q_EMIT SignalConfigChanged(ConfigAdded, type);
}

void CustomLayoutEdit::OnRemoveBtnClicked()
{
    QListWidget* list = m_ui->m_pLayoutListWidget;
    QListWidgetItem* item = list->currentItem();
    const int row = list->currentRow();
    if (!item || row < 0)
        return;
    if (WarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure to delete the selected custom layout?"), this) == 0)
        return;
    const auto type = static_cast<SplitTypeData::SplitType>(item->data(Qt::UserRole).toInt());
    File::SaveStep step = File::SaveStep::Writing;
    if (!m_ui->m_pConfiguarbleLayoutWidget->RemoveLayoutElementConfig(type, &step)) {
        if (step != File::SaveStep::Flushing) {
            notify(step == File::SaveStep::Restoring ? SaveFailureText(step) : tr("Failed to delete the layout."), this);
            return;
        }
        notify(tr("The layout was deleted, but the disk did not confirm it."), this);
    }
    delete list->takeItem(row);
    if (list->count() > 0)
        SetCurrentRowUnasked(row > 0 ? row - 1 : 0);
    UpdateUIWhenLayoutListWidgetRowChanged();
    Q_EMIT SignalConfigChanged(ConfigRemoved, type);
}

void CustomLayoutEdit::OnMergeBtnClicked() { m_ui->m_pConfiguarbleLayoutWidget->ExecOpeartion(ConfigurableLayoutWidget::Merge); }

void CustomLayoutEdit::OnUndoMergeBtnClicked() { m_ui->m_pConfiguarbleLayoutWidget->ExecOpeartion(ConfigurableLayoutWidget::UndoMerge); }

void CustomLayoutEdit::OnConfirmBtnClicked()
{
    if (CheckInputValid())
        SaveCurrentLayout(true);
}

void CustomLayoutEdit::OnClickCustomLayout(int row)
{
    const QListWidgetItem* item = m_ui->m_pLayoutListWidget->item(row);
    if (!item)
        return;
    const auto type = static_cast<SplitTypeData::SplitType>(item->data(Qt::UserRole).toInt());
    m_ui->m_pConfiguarbleLayoutWidget->LoadLayoutElementConfig(type);
    m_enumCurrentType = type;
    m_strCurrentName = item->text();
    m_ui->m_pEdtLayoutName->setText(m_strCurrentName);
}

void CustomLayoutEdit::OnCboRowColTypeChanged(int index)
{
    // A grid that was loaded moved the chooser; only a choice of the user resets the grid.
    if (!m_bCboRowColFollows) {
        m_bCboRowColFollows = true;
        return;
    }
    int rows = 0;
    int columns = 0;
    SplitTypeToRowColNum(rows, columns, static_cast<SplitTypeData::SplitType>(m_ui->m_pCboRowColType->itemData(index).toInt()));
    m_ui->m_pConfiguarbleLayoutWidget->SetRowColParam(rows, columns);
}

void CustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged(int rows, int columns)
{
    QComboBox* sizes = m_ui->m_pCboRowColType;
    const int index = sizes->findData(static_cast<int>(RowColNumToSplitType(rows, columns)));
    if (index != sizes->currentIndex())
        m_bCboRowColFollows = false;
    sizes->setCurrentIndex(index);
}

void CustomLayoutEdit::EnableConfigLayout(bool enable)
{
    m_ui->m_pEdtLayoutName->setEnabled(enable);
    m_ui->m_pCboRowColType->setEnabled(enable);
    m_ui->m_pBtnMerge->setEnabled(enable);
    m_ui->m_pBtnUndoMerge->setEnabled(enable);
    m_ui->m_pConfiguarbleLayoutWidget->setEnabled(enable);
}

void CustomLayoutEdit::InitConfiguarbleLayoutWidget()
{
    ConfigurableLayoutWidget* grid = m_ui->m_pConfiguarbleLayoutWidget;
    connect(grid, &ConfigurableLayoutWidget::SignalRowColChanged, this, &CustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged);
    grid->setFixedSize(gridSize);
    // Placed by the layout, the grid tells where the rows above it end (AlignToolRowWithGrid).
    grid->installEventFilter(this);
    grid->Init(m_strFilePath);
    QVector<LayoutConfigStruct> configs;
    grid->GetCustomLayoutConfigs(configs);
    if (configs.isEmpty())
        grid->SetRowColParam(newGridSide, newGridSide);
    else
        grid->LoadLayoutElementConfig(configs.first().enumSplitType);
}

// The grid keeps its fixed size, narrower than the column the dialog's fixed width leaves it: the
// rule and the tool row above it end where it does, not 14 px beyond it.
void CustomLayoutEdit::AlignToolRowWithGrid()
{
    const QRect grid = m_ui->m_pConfiguarbleLayoutWidget->geometry();
    QHBoxLayout* tools = m_ui->horizontalLayout_2;
    QMargins margins = tools->contentsMargins();
    const int right = qMax(0, tools->geometry().right() - grid.right());
    if (margins.right() != right) {
        margins.setRight(right);
        tools->setContentsMargins(margins);
    }
    m_ui->line->setMaximumWidth(grid.width());
}

void CustomLayoutEdit::InitLayoutListWidget()
{
    QListWidget* list = m_ui->m_pLayoutListWidget;
    disconnect(list, &QListWidget::currentRowChanged, nullptr, nullptr);
    list->setFlow(QListView::TopToBottom);
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setTextElideMode(Qt::ElideRight);
    list->setSpacing(2);
    if (!dynamic_cast<RowChangeGuard*>(list->selectionModel())) {
        QItemSelectionModel* plain = list->selectionModel();
        list->setSelectionModel(new RowChangeGuard(list->model(), list, [this] { return MayChangeRow(); }));
        delete plain;
    }
    list->clear();
    QVector<LayoutConfigStruct> configs;
    m_ui->m_pConfiguarbleLayoutWidget->GetCustomLayoutConfigs(configs);
    for (const LayoutConfigStruct& config : qAsConst(configs))
        list->addItem(NewLayoutItem(config.strName, config.enumSplitType, Qt::AlignHCenter | Qt::AlignBottom));
    if (list->count() > 0) {
        SetCurrentRowUnasked(0);
        OnClickCustomLayout(0);
    }
    UpdateUIWhenLayoutListWidgetRowChanged();
    connect(list, &QListWidget::currentRowChanged, this, &CustomLayoutEdit::OnClickCustomLayout);
}

bool CustomLayoutEdit::CheckInputValid()
{
    const QString name = m_ui->m_pEdtLayoutName->text().trimmed();
    if (name.isEmpty()) {
        ShowNameTip(tr("Name cannot be empty."));
        return false;
    }
    QVector<LayoutConfigStruct> configs;
    m_ui->m_pConfiguarbleLayoutWidget->GetCustomLayoutConfigs(configs);
    for (const LayoutConfigStruct& config : qAsConst(configs)) {
        if (config.enumSplitType != m_enumCurrentType && config.strName == name) {
            ShowNameTip(tr("Layout name is exist."));
            return false;
        }
    }
    return true;
}

bool CustomLayoutEdit::IsChanged() { return m_ui->m_pEdtLayoutName->text().trimmed() != m_strCurrentName || m_ui->m_pConfiguarbleLayoutWidget->IsChanged(); }

SplitTypeData::SplitType CustomLayoutEdit::RowColNumToSplitType(int rows, int columns) const
{
    // Sizes come from the layout file too, so another size is no caller's fault: no entry fits.
    for (const GridSize& size : gridSizes) {
        if (rows == size.side && columns == size.side)
            return size.type;
    }
    return SplitTypeData::S_NULL;
}

void CustomLayoutEdit::SplitTypeToRowColNum(int& rows, int& columns, SplitTypeData::SplitType type) const
{
    rows = 0;
    columns = 0;
    for (const GridSize& size : gridSizes) {
        if (size.type == type) {
            rows = size.side;
            columns = size.side;
        }
    }
}

void CustomLayoutEdit::UpdateUIWhenLayoutListWidgetRowChanged()
{
    const int count = m_ui->m_pLayoutListWidget->count();
    const bool any = count > 0;
    setConfirmButtonEnable(any);
    EnableConfigLayout(any);
    m_ui->m_pBtnRemove->setEnabled(any);
    if (any) {
        m_ui->m_pBtnAdd->setEnabled(count < maxLayouts);
    } else {
        m_ui->m_pEdtLayoutName->clear();
        m_strCurrentName.clear();
    }
}

bool CustomLayoutEdit::OfferToSave(bool notifySaved)
{
    // Without a selected layout there is nothing the grid could be saved as.
    if (!m_ui->m_pLayoutListWidget->currentItem() || !IsChanged())
        return true;
    const QPointer<CustomLayoutEdit> alive(this);
    const bool save = WarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified layout settings?"), this) == 1;
    // Deleted while it asked (its parent closed), nothing may go on: the caller must not touch it.
    if (!alive)
        return false;
    if (!save)
        return true;
    return CheckInputValid() && SaveCurrentLayout(notifySaved);
}

bool CustomLayoutEdit::MayChangeRow() { return m_bRowChangeAsked || OfferToSave(true); }

// For the dialog's own moves (after Add, Remove, or a press it has asked about already).
void CustomLayoutEdit::SetCurrentRowUnasked(int row)
{
    const QScopedValueRollback<bool> asked(m_bRowChangeAsked, true);
    m_ui->m_pLayoutListWidget->setCurrentRow(row);
}

bool CustomLayoutEdit::SaveCurrentLayout(bool notifySaved)
{
    const QString name = m_ui->m_pEdtLayoutName->text().trimmed();
    File::SaveStep step = File::SaveStep::Writing;
    const bool saved = m_ui->m_pConfiguarbleLayoutWidget->Save(name, &step);
    if (!saved && step != File::SaveStep::Flushing) {
        notify(SaveFailureText(step), this);
        return false;
    }
    if (QListWidgetItem* item = m_ui->m_pLayoutListWidget->currentItem()) {
        item->setText(name);
        item->setToolTip(PlainTextForDisplay(name));
    }
    m_strCurrentName = name;
    const QPointer<CustomLayoutEdit> alive(this);
    Q_EMIT SignalConfigChanged(ConfigModified, m_enumCurrentType);
    // A receiver that deleted the editor leaves no parent for the notice, and the caller must not go on.
    if (!alive)
        return false;
    if (!saved)
        notify(tr("The layout was saved, but the disk did not confirm it."), this);
    else if (notifySaved)
        notify(tr("Saved."), this);
    return true;
}

QString CustomLayoutEdit::SaveFailureText(File::SaveStep step) const
{
    return step == File::SaveStep::Restoring ? tr("The layout file could not be written and may be damaged.") : tr("Failed to save the layout.");
}

void CustomLayoutEdit::ShowNameTip(const QString& text)
{
    m_ui->m_pEdtLayoutName->setFocus();
    ToolTip::ShowText(m_ui->m_pEdtLayoutName->mapToGlobal(QPoint()), text, nullptr);
}

QListWidgetItem* CustomLayoutEdit::NewLayoutItem(const QString& name, SplitTypeData::SplitType type, Qt::Alignment alignment) const
{
    auto* item = new QListWidgetItem(QIcon(itemIcon), name);
    item->setToolTip(PlainTextForDisplay(name));
    item->setData(Qt::UserRole, static_cast<int>(type));
    item->setSizeHint(itemSize);
    item->setTextAlignment(static_cast<int>(alignment));
    return item;
}

}
