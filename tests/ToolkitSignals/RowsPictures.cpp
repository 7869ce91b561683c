/*
 * Builds the rows for picture labels, picture frames, the lists that page through them, and the
 * titled groups that hold such lists. The factories write small PNG files into the case's folder
 * and load them by path, so the widgets have real pictures to work with. The drives act as a user
 * would, with presses, double clicks, drags and pointer moves sent to inner parts found by type or
 * object name; check boxes have their own signal emitted instead. Function templates hold the
 * drives shared by related widgets: they extend the row they are given and return it.
 * pictureRows() joins the three groups of rows.
 */
#include "Drives.h"
#include "Rows.h"

#include "Button/PushButton.h"
#include "CheckWidget/CheckBox.h"
#include "PictureList/PicFrameList.h"
#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"
#include "PictureList/PictureGroup.h"

#include <QCheckBox>
#include <QImage>

namespace signalharness {

namespace {

    using namespace kelui;

    // Three small pictures in the case's folder.
    QList<QString> pictures(Case& c)
    {
        // The file names depend on the index alone, so a second call in the same case writes the
        // same three pictures again and returns the same paths. The red part of the colour is 0,
        // 40 and 80, which keeps the pictures distinct.
        QList<QString> paths;
        for (int index = 0; index < 3; ++index) {
            const QString path = c.file(QStringLiteral("picture%1.png").arg(index));
            QImage image(24, 18, QImage::Format_RGB32);
            image.fill(QColor(40 * index, 90, 160));
            image.save(path);
            paths << path;
        }
        return paths;
    }

    // The check box's own signal, as setChecked() emits it: Qt's QCheckBox goes on with a box that
    // a receiver of its stateChanged() deleted, whoever handles it.
    void toggleBox(QWidget* owner, const QString& objectName = QString())
    {
        // The signal carries the opposite of the present state, for example Qt::Checked for an
        // unchecked box, but the box itself does not change. A receiver that asks isChecked()
        // still gets the old value.
        if (auto* box = part<QCheckBox>(owner, objectName))
            Q_EMIT box->stateChanged(box->isChecked() ? Qt::Unchecked : Qt::Checked);
    }

    template <typename T> RowOf<T>& picLabelDrives(RowOf<T>& row)
    {
        return row.drive("SignalDoubleClicked(uint)", [](Case&, T* label) { doubleClick(label); })
            .drive("SignalPicLabelClicked()", [](Case&, T* label) { press(label); })
            .drive("SignalLeaveEvent()", [](Case&, T* label) { leave(label); })
            .drive("SignalPicCheckStateChanged()",
                [](Case&, T* label) {
                    // The check box is made visible before its signal is sent, as a user could
                    // tick it only then.
                    label->SetCheckBoxVisible(true);
                    toggleBox(label);
                })
            .probe([](T* label) {
                label->GetPixmap();
                label->GetText();
                label->PictureRect();
                label->GetChckBoxState();
            });
    }

    template <typename T> T* labelWithPicture(Case& c)
    {
        // The label gets a size and a picture before the window is shown, so mouse events sent by
        // a drive meet a label that is already filled.
        auto* label = new T(c.window());
        label->resize(80, 60);
        label->PutPicture(1, pictures(c).first());
        c.show();
        return label;
    }

    QVector<Row> labelRows()
    {
        // Both label types use the same factory template and the same drives, which the two calls
        // below add in place.
        RowOf<PicLabel> label(&labelWithPicture<PicLabel>);
        RowOf<EditablePicLabel> editable(&labelWithPicture<EditablePicLabel>);
        picLabelDrives(label);
        picLabelDrives(editable);
        // This label is given no picture and the window is not shown, so the probe runs its
        // getters on a label as the constructor leaves it.
        RowOf<PicBaseLabel> base([](Case& c) { return new PicBaseLabel(c.window()); });
        base.probe([](PicBaseLabel* label) {
            label->GetLsh();
            label->IsSelected();
            label->GetPicturePath();
        });
        RowOf<PictureFrame> frame([](Case& c) {
            auto* frame = new PictureFrame(c.window());
            frame->PutPicture(1, pictures(c).first());
            frame->SetPicTitle(QStringLiteral("Front door"));
            c.show();
            return frame;
        });
        // Nothing in the toolkit connects the picture's click to the frame's slot; a user of the frame may.
        frame.drive("SignalFrameSelected(bool)", [](Case&, PictureFrame* frame) { frame->OnPicLabelClicked(); })
            .via("SignalFrameSelected(bool)", "its check box", [](Case&, PictureFrame* frame) { toggleBox(frame, QStringLiteral("m_pCheckBox")); })
            .probe([](PictureFrame* frame) {
                // The frame has a picture and a title by now, unlike the plain base label above,
                // whose getters run without either.
                frame->GetRowTexts();
                frame->GetPicTitle();
            });
        return { label, editable, base, frame };
    }

    // The first shown label of the list.
    PicBaseLabel* firstLabel(PicLabelList* list)
    {
        // GetPicLabels() fills the list through the pointer and reports success by its return
        // value. Both that and a non-empty list are required, so a failure and an empty page give
        // the same null result.
        QList<PicBaseLabel*> labels;
        return list->GetPicLabels(&labels) && !labels.isEmpty() ? labels.first() : nullptr;
    }

    // What the grid and the frame list share: paging, and the getters.
    template <typename T> RowOf<T>& pagedListDrives(RowOf<T>& row)
    {
        return row
            .drive("SignalSetPageInfo(uint,uint)",
                [](Case& c, T* list) {
                    // The file has to be on disk before AddPic() is called with its path. It has a
                    // name of its own, so it does not replace one of the pictures loaded by the
                    // factory.
                    const QString path = c.file(QStringLiteral("added.png"));
                    QImage(24, 18, QImage::Format_RGB32).save(path);
                    list->AddPic(path);
                })
            .via("SignalSetPageInfo(uint,uint)", "a resize", [](Case&, T* list) { list->resize(list->width() + 30, list->height()); })
            .noDeletionDuring("emitted from the list's resize event, after which QWidget::resize() goes on with it")
            .probe([](T* list) {
                list->GetPictureCount();
                list->GetPageCount();
                list->GetSelectedPicCount();
                list->GetCheckedPicCount();
                // Null is passed in place of the list to fill, so this call returns without
                // handing any labels back.
                list->GetSelectedPics(nullptr);
                list->IsAllChecked();
                list->GetFirstPicLsh();
            });
    }

    template <typename T> RowOf<T>& picListDrives(RowOf<T>& row)
    {
        // Extends the paging drives with those for the grid's labels. The frame list takes the
        // paging part alone, because its cells are not PicLabel objects and the casts below would
        // give null for them.
        return pagedListDrives(row)
            .drive("SignalLabelDbClicked(uint)", [](Case&, T* list) { doubleClick(qobject_cast<PicLabel*>(firstLabel(list))); })
            .drive("SignalLabelClicked()", [](Case&, T* list) { press(qobject_cast<PicLabel*>(firstLabel(list))); })
            .drive({ "SignalPicSelectChanged()", "SignalPicLabelClickedWithLsh(uint)" },
                [](Case&, T* list) {
                    // A band dragged over the labels from the list's corner.
                    const QPointer<T> alive(list);
                    // The drag consists of three events, and a receiver may delete the list during
                    // any of them, so the QPointer is checked before each further step. In a list
                    // of 300 by 200 the band runs from (1, 1) to (298, 198), one pixel inside the
                    // edges. The one gesture drives both signals named above.
                    press(list, QPoint(1, 1));
                    if (alive)
                        dragTo(list, QPoint(list->width() - 2, list->height() - 2));
                    if (alive)
                        release(list, QPoint(list->width() - 2, list->height() - 2));
                })
            .drive("SignalPicCheckStateChanged()", [](Case&, T* list) {
                // As with the single label, the boxes are made visible first; the signal is then
                // sent from the box in the first label of the page.
                list->SetCheckBoxVisible(true);
                toggleBox(firstLabel(list));
            });
    }

    QVector<Row> listRows()
    {
        RowOf<PicLabelList> list([](Case& c) {
            auto* list = new PicLabelList(40, 30, c.window());
            list->resize(300, 200);
            // The pictures are added before the page is shown, so firstLabel() has a label to
            // return when a drive asks for one.
            list->AddPics(pictures(c));
            list->ShowPage(1);
            c.show();
            return list;
        });
        picListDrives(list);
        RowOf<PicFrameList> frames([](Case& c) {
            // The cells hold frames with a title and a check box, and both the cell size and the
            // list are larger here than for the plain grid.
            auto* list = new PicFrameList(120, 100, c.window());
            list->resize(400, 260);
            list->AddPics(pictures(c));
            list->ShowPage(1);
            c.show();
            return list;
        });
        // These two texts are the reasons recorded with the signals a frame list inherits but does
        // not emit. They are kept in variables because several entries below share them.
        const char* framesOnly = "a frame list's cells are frames, which it does not connect to the grid's label signals";
        const char* noBand = "a frame list's press is the plain widget's: it draws no band";
        pagedListDrives(frames)
            .drive("SignalPicFrameSelected(uint,bool)",
                [](Case&, PicFrameList* list) {
                    // firstLabel() accepts the frame list because PicFrameList derives from
                    // PicLabelList. It returns the base label type, so the cast is needed to reach
                    // the frame, and it gives null when there is no cell.
                    if (auto* frame = qobject_cast<PictureFrame*>(firstLabel(list)))
                        toggleBox(frame, QStringLiteral("m_pCheckBox"));
                })
            .unreachable("SignalLabelDbClicked(uint)", framesOnly)
            .unreachable("SignalLabelClicked()", framesOnly)
            .unreachable("SignalPicCheckStateChanged()", framesOnly)
            .unreachable("SignalPicSelectChanged()", noBand)
            .unreachable("SignalPicLabelClickedWithLsh(uint)", noBand);
        return { list, frames };
    }

    QVector<Row> groupRows()
    {
        RowOf<TitleBar> bar([](Case& c) {
            auto* bar = new TitleBar(QStringLiteral("Entrance"), 7, c.window());
            // The drive below finds this button by its text, so the two occurrences of "Export"
            // have to stay the same.
            bar->AddButton(3, QStringLiteral("Export"), QString(), QIcon());
            bar->resize(300, 30);
            c.show();
            return bar;
        });
        bar.drive("SignalBtnClicked(int,uint)",
               [](Case&, TitleBar* bar) {
                   for (PushButton* button : bar->findChildren<PushButton*>()) {
                       if (button->text() == QLatin1String("Export"))
                           click(button);
                   }
               })
            .drive("SignalDbClicked(uint)", [](Case&, TitleBar* bar) { doubleClick(bar); })
            .drive("SignalEnter()", [](Case&, TitleBar* bar) { enter(bar); })
            .drive("SignalLeave()", [](Case&, TitleBar* bar) { leave(bar); })
            .drive("SignalExpandBtnClicked()", [](Case&, TitleBar* bar) { clickPart(bar, QStringLiteral("m_pExpandButton")); })
            .drive("SignalShowExInfo()", [](Case&, TitleBar* bar) { enter(part<PushButton>(bar, QStringLiteral("m_pExInfoButton"))); })
            .drive("SignalHideExInfo()", [](Case&, TitleBar* bar) { leave(part<PushButton>(bar, QStringLiteral("m_pExInfoButton"))); })
            .probe([](TitleBar* bar) { bar->GetGroupLsh(); });

        RowOf<PictureGroup> group([](Case& c) {
            auto* group = new PictureGroup(c.window());
            group->resize(400, 300);
            group->Init(30, 40, 30, 10);
            // The list is a local variable passed by address, so the group can read it during the
            // call but must not keep the pointer.
            QList<tagTitleBtnInfo> buttons { tagTitleBtnInfo() };
            buttons.first().iBtnId = 3;
            buttons.first().strText = QStringLiteral("Export");
            group->AddButtoninTitle(&buttons);
            // Two groups are added, each with the same three pictures, so a title bar and a title
            // button occur more than once in the widget.
            group->AddPicGroup(QStringLiteral("Entrance"), pictures(c));
            group->AddPicGroup(QStringLiteral("Yard"), pictures(c));
            c.show();
            return group;
        });
        // Looks up the list of the group numbered 1 and turns a failed lookup into null. The
        // drives below capture this lambda by value because they run after this function has
        // returned.
        const auto firstList = [](PictureGroup* group) {
            PicLabelList* list = nullptr;
            return group->GetPicListbyLsh(1, &list) ? list : nullptr;
        };
        // The press goes to the innermost widget, the first label of the first list, and the group
        // has to pass the event's signal on from there.
        group.drive("SignalPicClicked()", [firstList](Case&, PictureGroup* group) { press(qobject_cast<PicLabel*>(firstLabel(firstList(group)))); })
            .drive("SignalPicDbClicked(uint)", [firstList](Case&, PictureGroup* group) { doubleClick(qobject_cast<PicLabel*>(firstLabel(firstList(group)))); })
            .drive("SignalTitleBtnClicked(int,uint)",
                [](Case&, PictureGroup* group) {
                    for (PushButton* button : group->findChildren<PushButton*>()) {
                        if (button->text() == QLatin1String("Export")) {
                            click(button);
                            // The loop stops after the first match. A receiver of the click may
                            // delete the group with its buttons, which would leave the remaining
                            // pointers in the list dangling, and the second group has a button
                            // with the same text.
                            return;
                        }
                    }
                })
            .unreachable("SignalTitleBarDbClicked(uint)", "declared only: a title bar's double click selects the group's pictures instead")
            .drive("SignalEnterTitleBar()", [](Case&, PictureGroup* group) { enter(part<TitleBar>(group)); })
            .drive("SignalLeaveTitleBar()", [](Case&, PictureGroup* group) { leave(part<TitleBar>(group)); })
            .drive("SignalShowTitleExInfo(uint,QPoint,bool)",
                [](Case&, PictureGroup* group) { enter(part<PushButton>(part<TitleBar>(group), QStringLiteral("m_pExInfoButton"))); })
            .via("SignalShowTitleExInfo(uint,QPoint,bool)", "the pointer leaving its button",
                [](Case&, PictureGroup* group) { leave(part<PushButton>(part<TitleBar>(group), QStringLiteral("m_pExInfoButton"))); });
        group.probe([](PictureGroup* group) {
            group->GetPageNO();
            group->GetPageCtrlHeiht();
            // GetSelectedPics() has two overloads, chosen by the type of the pointer: one fills a
            // list of labels, the other a map of serial numbers. The probe calls both.
            QList<PicBaseLabel*> labels;
            group->GetSelectedPics(&labels);
            QMap<unsigned int, QList<unsigned int>> serials;
            group->GetSelectedPics(&serials);
        });
        return { bar, group };
    }

}

// The rows keep this order: single labels and frames first, then the lists, then the title bar and
// the group.
QVector<Row> pictureRows() { return labelRows() + listRows() + groupRows(); }

}
