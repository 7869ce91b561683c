// The look check of the toolkit's small controls: buttons, checks, fields, combo boxes, sliders,
// the menu and the volume control.

#include "ToolFormsLook.h"

#include "Button/PushButton.h"
#include "CheckWidget/CheckBox.h"
#include "CheckWidget/RadioButton.h"
#include "ComboBox/ComboBox.h"
#include "ComboBox/FilterComboBox.h"
#include "ComboBox/PathComboBox.h"
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/FilterLineEdit.h"
#include "LineEdit/SearchEdit.h"
#include "LineEdit/SearchLineEdit.h"
#include "MenuBar/Menu.h"
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "Slider/Slider.h"
#include "Switch/Switch.h"
#include "VolumeWidget/VolumeButton.h"

#include <QVBoxLayout>

namespace {

using look::Form;
using toolforms::catalogued;
using toolforms::sized;

// Several small controls of one family side by side, as a settings form holds them.
std::unique_ptr<QWidget> row(const QList<QWidget*>& controls)
{
    // The layout installs itself on the form and addWidget reparents each control to it, so the
    // returned form owns them all; that is why the callers may pass controls made with a bare new.
    auto form = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(form.get());
    for (QWidget* control : controls)
        layout->addWidget(control);
    // The height comes from the layout's size hint, so this has to follow the loop; the width is
    // 320 whatever the controls ask for.
    form->resize(320, form->sizeHint().height());
    return form;
}

std::unique_ptr<QWidget> buttons()
{
    // One radio button is checked and the other, made in the list below, is not, so both states
    // stand in the same picture.
    auto* radio = new kelui::RadioButton(catalogued("ResetPasswordDialog", "ManualInput"));
    radio->setChecked(true);
    auto* check = new kelui::CheckBox(catalogued("DeviceNetParaPage", "Enable DHCP"));
    check->setChecked(true);
    return row({ new kelui::PushButton(catalogued("DeviceModifyPage", "Modify")), check, radio,
        new kelui::RadioButton(catalogued("ResetPasswordDialog", "AutoInput")), new kelui::Switch(true) });
}

std::unique_ptr<QWidget> lineEdits()
{
    auto* fancy = new kelui::FancyLineEdit;
    fancy->setText(QStringLiteral("192.0.2.10"));
    auto* filter = new kelui::FilterLineEdit;
    filter->setText(QStringLiteral("Lobby"));
    // The last field is left empty, next to two that hold text.
    return row({ fancy, filter, new kelui::SearchLineEdit });
}

std::unique_ptr<QWidget> comboBoxes()
{
    auto* combo = new kelui::ComboBox;
    combo->addItems({ QStringLiteral("Camera 01"), QStringLiteral("Parking Gate") });
    auto* filter = new kelui::FilterComboBox;
    filter->addItems({ QStringLiteral("Lobby"), QStringLiteral("Parking Gate") });
    return row({ combo, filter });
}

std::unique_ptr<QWidget> slidersAndScrollBars()
{
    auto* slider = new kelui::Slider(Qt::Horizontal);
    slider->setRange(0, 100);
    // At 40 of 100 the handle stands clear of both ends, so the groove shows on either side of it.
    slider->setValue(40);
    auto* horizontal = new kelui::HorScrollBar;
    horizontal->setRange(0, 100);
    auto form = row({ slider, horizontal });
    auto* vertical = new kelui::VerScrollBar(form.get());
    vertical->setRange(0, 100);
    form->layout()->addWidget(vertical);
    vertical->setFixedHeight(160);
    // row() measured the form before the vertical bar joined it, so the height is taken again;
    // without this the bar's fixed 160 px would not be counted.
    form->resize(320, form->sizeHint().height());
    return form;
}

std::unique_ptr<QWidget> shownMenu()
{
    auto menu = std::make_unique<kelui::Menu>();
    menu->addAction(catalogued("VessaTool::DeviceDisplayPage", "Refresh"));
    menu->addAction(catalogued("VessaTool::DeviceDisplayPage", "Export"));
    menu->addSeparator();
    menu->addAction(catalogued("VessaTool::RestorePasswordDialog", "Reset Default Password"));
    return std::unique_ptr<QWidget>(std::move(menu));
}

// The volume control's pop-up, opened as a click opens it: a window of its own.
void openVolumePopUp(QWidget* form) { static_cast<kelui::VolumeButton*>(form)->PopupVolumeWidget(); }

const QVector<Form>& controlsForms()
{
    // Built on the first call and kept. An entry holds a name and a factory, then optionally a
    // check and an opener; the volume control passes nullptr as its check to reach the opener's
    // place. The opener casts without a run-time test, so it may only be paired with a factory
    // whose form is a VolumeButton.
    static const QVector<Form> forms {
        { QStringLiteral("switch"), [] { return std::unique_ptr<QWidget>(new kelui::Switch(true)); } },
        { QStringLiteral("path box"), [] { return sized(new kelui::PathComboBox, QSize(300, 30)); } },
        { QStringLiteral("search field"), [] { return std::unique_ptr<QWidget>(new kelui::SearchEdit); } },
        { QStringLiteral("menu"), shownMenu },
        { QStringLiteral("buttons and checks"), buttons },
        { QStringLiteral("line edits"), lineEdits },
        { QStringLiteral("combo boxes"), comboBoxes },
        { QStringLiteral("sliders and scroll bars"), slidersAndScrollBars },
        { QStringLiteral("volume control"), [] { return sized(new kelui::VolumeButton, QSize(24, 24)); }, nullptr, openVolumePopUp },
    };
    return forms;
}

}

int main(int argc, char* argv[])
{
    // The test object is made by a function handed over, so controlsForms() is first called when
    // runLookTest calls it, not while the arguments are prepared.
    return toolforms::runLookTest(
        argc, argv, QStringLiteral("tst_ToolFormsLook_controls"), [] { return std::make_unique<toolforms::FormsLookTest>(controlsForms()); });
}
