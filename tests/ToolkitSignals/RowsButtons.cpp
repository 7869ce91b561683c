/*
 * Builds the test rows of the toolkit's buttons, check widgets and labels. Each row starts from a
 * function that makes the widget in the case's window, and then gains drives that bring out its
 * signals, further ways to the same signal, and a probe that calls its getters. The drives that
 * several classes share come from the helpers in Drives.h, while those written here fit one class.
 * The rows are put together as local variables and handed over by value, group after group, as one
 * list.
 */
#include "Drives.h"
#include "Rows.h"

#include "Button/DelayButton.h"
#include "Button/DelayMouseEnterToolButton.h"
#include "Button/IconButton.h"
#include "Button/IconToolButton.h"
#include "Button/MultiStatePushButton.h"
#include "Button/PushButton.h"
#include "Button/RankButton.h"
#include "Button/SelfDrawnButton.h"
#include "Button/ToolButton.h"
#include "Button/ToolPushButton.h"
#include "CheckWidget/CheckBox.h"
#include "CheckWidget/CheckWidget.h"
#include "CheckWidget/RadioButton.h"
#include "CheckWidget/RadioEditComb.h"
#include "Label/ColorLabel.h"
#include "Label/EditableLabel.h"
#include "Label/Label.h"
#include "LineEdit/ValidateLineEdit.h"
#include "Switch/Switch.h"
#include "VolumeWidget/VolumeButton.h"

#include <QCursor>
#include <QSlider>
#include <QToolButton>

namespace signalharness {

namespace {

    using namespace kelui;

    // Unlike shownInWindow(), this leaves the window unshown; the rows whose widget is to be
    // visible call c.show() in a maker of their own.
    template <typename T> std::function<T*(Case&)> inWindow()
    {
        return [](Case& c) { return new T(c.window()); };
    }

    // The drives peculiar to a class are added to its local row first; hoverDrives() then adds the
    // enter and leave pair while the list is built. A class whose enter signal needs more than the
    // plain event, as DelayMouseEnterToolButton does, gets both drives written out instead.
    QVector<Row> buttonRows()
    {
        RowOf<PushButton> pushButton(inWindow<PushButton>());
        RowOf<CommandButton> commandButton(inWindow<CommandButton>());
        RowOf<RankButton> rankButton(inWindow<RankButton>());
        RowOf<DelayButton> delayButton(inWindow<DelayButton>());
        // A response time of 0 leaves no real delay to wait out between the click and the tick().
        delayButton.drive("SignalDelayRelease()", [](Case&, DelayButton* button) {
            button->SetResponseTime(0);
            click(button);
            tick(button);
        });
        RowOf<SelfDrawnButton> selfDrawn([](Case& c) {
            // The 3 here, the three texts and the shown count of 3 belong together; the drives
            // below count on "High" being the last segment, at index 2.
            auto* button = new SelfDrawnButton(3, c.window(), SelfDrawnButton::SINGLE_SELECT);
            button->SetTextList({ QStringLiteral("Low"), QStringLiteral("Middle"), QStringLiteral("High") });
            button->SetCurShowCount(3);
            c.show();
            return button;
        });
        // The same signal is driven twice, once by the setter and once by the mouse, because the
        // two may reach it through different code.
        selfDrawn.drive("SignalCurChanged()", [](Case&, SelfDrawnButton* button) { button->SetCurIndex(2); })
            .via("SignalCurChanged()", "a click on the last segment", [](Case&, SelfDrawnButton* button) {
                // The last segment ends a spacing before the right edge and is its text's width and 10 wide.
                const int last = QFontMetrics(QFont(QStringLiteral("Arial"), 9)).horizontalAdvance(QStringLiteral("High")) + 10;
                // Aims at the middle of the last segment. If "High" measures 26 pixels, last is 36
                // and the click falls 18 + 4 = 22 pixels left of the right edge. The font and the
                // 10 must match what the button draws with, or the point drifts towards a
                // neighbouring segment.
                click(button, QPoint(button->width() - last / 2 - 4, button->height() / 2));
            });
        selfDrawn.probe([](SelfDrawnButton* button) {
            // The answers are dropped: a probe is there to make the getters read the widget's
            // state, not to check values.
            button->GetCurSelText();
            button->GetButtonText(1);
            button->GetCurIndex();
        });
        RowOf<DelayMouseEnterToolButton> delayEnter([](Case& c) {
            auto* button = new DelayMouseEnterToolButton(c.window());
            c.show();
            return button;
        });
        delayEnter
            .drive("SignalMouseEnter()",
                [](Case&, DelayMouseEnterToolButton* button) {
                    // An event sent by hand does not move the pointer, so the cursor is put over
                    // the button as well; code that looks at the cursor's position once the delay
                    // is over then agrees with the enter event.
                    QCursor::setPos(button->mapToGlobal(button->rect().center()));
                    enter(button);
                    tick(button);
                })
            .drive("SignalMouseLeave()", [](Case&, DelayMouseEnterToolButton* button) { leave(button); });
        RowOf<MultiStatePushButton> multiState(inWindow<MultiStatePushButton>());
        // Two ways into the state: the setter with an enum value, and the property by its text, as
        // a style sheet or a form would set it.
        multiState.drive("stateChanged(QString)", [](Case&, MultiStatePushButton* button) { button->setButtonState(MultiStatePushButton::ERROR); })
            .via("stateChanged(QString)", "its state property",
                [](Case&, MultiStatePushButton* button) { button->setProperty("state", QStringLiteral("TIP")); });
        return {
            hoverDrives(pushButton),
            hoverDrives(commandButton),
            hoverDrives(rankButton).probe([](RankButton* button) { button->GetCurrentRank(); }),
            hoverDrives(delayButton),
            hoverDrives(selfDrawn),
            delayEnter.probe([](DelayMouseEnterToolButton* button) { button->IsMouseIn(); }),
            multiState,
            RowOf<IconButton>(inWindow<IconButton>()).probe([](IconButton* button) {
                button->GetPixmap();
                button->GetIconOpacity();
            }),
            RowOf<IconToolButton>(inWindow<IconToolButton>()),
            RowOf<ToolButton>(inWindow<ToolButton>()),
            RowOf<ToolPushButton>(inWindow<ToolPushButton>()),
        };
    }

    QVector<Row> checkRows()
    {
        RowOf<CheckWidget> checkWidget([](Case& c) {
            auto* widget = new CheckWidget(c.window());
            // Sized by hand, so that the mouse drives have an area to land on.
            widget->resize(60, 60);
            c.show();
            return widget;
        });
        // Its tool button's own signals, as its mouse handling and setChecked() emit them: Qt's
        // code goes on with a button deleted by one of them, whoever handles it.
        widgetDrives(checkWidget)
            .drive("clicked(bool)", [](Case&, CheckWidget* widget) { Q_EMIT part<QToolButton>(widget)->clicked(true); })
            .drive("pressed()", [](Case&, CheckWidget* widget) { Q_EMIT part<QToolButton>(widget)->pressed(); })
            .drive("released()", [](Case&, CheckWidget* widget) { Q_EMIT part<QToolButton>(widget)->released(); })
            .drive("toggle()", [](Case&, CheckWidget* widget) { Q_EMIT part<QToolButton>(widget)->toggled(true); })
            .probe([](CheckWidget* widget) {
                widget->isChecked();
                widget->isCheckable();
            });
        RowOf<RadioEditComb> radioEdit([](Case& c) {
            auto* comb = new RadioEditComb(QStringLiteral("Other"), c.window());
            // The edit option is set before the window is shown because the second drive below
            // needs the field: focusIn() does nothing when given null, and the signal would then
            // stay out.
            comb->SetShowOption(RadioEditComb::SHOW_EDIT);
            comb->SetId(4);
            c.show();
            return comb;
        });
        radioEdit.drive("SignalSelected(int)", [](Case&, RadioEditComb* comb) { click(part<RadioButton>(comb)); })
            .via("SignalSelected(int)", "the focus coming to its field", [](Case&, RadioEditComb* comb) { focusIn(part<ValidateLineEdit>(comb)); })
            .noDeletionDuring("emitted from its field's focus-in event, after which QWidget::event() goes on with the field")
            .probe([](RadioEditComb* comb) {
                comb->GetText();
                comb->GetId();
                comb->IsSelected();
                comb->Validator();
            });
        RowOf<Switch> toggleSwitch([](Case& c) {
            // Made in the off state, so that switchOn() is a real change.
            auto* widget = new Switch(false, c.window());
            c.show();
            return widget;
        });
        // A single switchOn() answers for three signals, which is why they share one drive. The
        // further way goes past the switch's own methods and emits toggled(true) from the button
        // inside it.
        widgetDrives(toggleSwitch)
            .drive({ "checkedChanged(QString)", "signalSwitch(bool)", "signalON()" }, [](Case&, Switch* widget) { widget->switchOn(); })
            .via("signalSwitch(bool)", "its on button's toggle", [](Case&, Switch* widget) { Q_EMIT part<QPushButton>(widget)->toggled(true); })
            .drive("signalOFF()", [](Case&, Switch* widget) {
                // The switch starts off, so it is turned on first to give switchOff() a change to
                // make. The signals of turning on therefore come out during this drive too.
                widget->switchOn();
                widget->switchOff();
            });
        toggleSwitch.probe([](Switch* widget) { widget->isChecked(); });
        RowOf<VolumeButton> volume([](Case& c) {
            auto* button = new VolumeButton(c.window());
            c.show();
            return button;
        });
        // The new value is relative to the present one, 50 becoming 60 for example, so the drive
        // does not depend on the volume the button starts with.
        volume.drive("SignalVolumeValueChanged(int)", [](Case&, VolumeButton* button) { button->SetVolumeValue(button->GetVolumeValue() + 10); })
            .drive("SignalSoundOpened(bool)", [](Case&, VolumeButton* button) {
                // Goes to the opposite of the present state, so that there is a change whichever
                // state the button starts in.
                if (button->IsSoundOpened())
                    button->CloseSound();
                else
                    button->OpenSound();
            });
        volume.via("SignalSoundOpened(bool)", "its pop-up's sound button", [](Case&, VolumeButton* button) {
            button->PopupVolumeWidget();
            // The pop-up is reached through its slider, as the slider's parent. Without a slider
            // it is null, and the loop runs over an empty list.
            QWidget* popup = part<QSlider>(button) ? part<QSlider>(button)->parentWidget() : nullptr;
            // The signal is emitted directly instead of by a mouse click for the reason given at
            // trigger(): Qt's own handling goes on with the tool button afterwards.
            for (QToolButton* inner : popup ? popup->findChildren<QToolButton*>() : QList<QToolButton*>())
                Q_EMIT inner->clicked(false);
        });
        volume.probe([](VolumeButton* button) {
            button->GetVolumeValue();
            button->IsSoundOpened();
            button->GetOpenSoundIcon();
        });
        return {
            RowOf<CheckBox>(inWindow<CheckBox>()).probe([](CheckBox* box) { box->customToolTip(); }),
            RowOf<RadioButton>(inWindow<RadioButton>()),
            checkWidget,
            radioEdit,
            toggleSwitch,
            volume,
        };
    }

    QVector<Row> labelRows()
    {
        RowOf<Label> label([](Case& c) { return new Label(QStringLiteral("Device"), c.window()); });
        RowOf<ColorLabel> colorLabel(inWindow<ColorLabel>());
        RowOf<EditableLabel> editable([](Case& c) {
            auto* label = new EditableLabel(c.window());
            // This label is sized and shown, unlike the two before it, which are driven in a
            // window that their makers leave unshown.
            label->resize(80, 60);
            c.show();
            return label;
        });
        return {
            labelDrives(label).probe([](Label* label) {
                label->GetText();
                label->GetPunctuation();
            }),
            labelDrives(colorLabel).probe([](ColorLabel* label) {
                // GetColor() answers through its arguments, so the probe has to supply three
                // variables, though it drops what they receive.
                int red = 0;
                int green = 0;
                int blue = 0;
                label->GetColor(red, green, blue);
            }),
            labelDrives(editable).probe([](EditableLabel* label) { label->GetStrokes(); }),
        };
    }

}

// A new group of rows reaches the test only once it is added to this sum.
QVector<Row> buttonAndLabelRows() { return buttonRows() + checkRows() + labelRows(); }

}
