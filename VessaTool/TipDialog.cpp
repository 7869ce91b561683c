/*
 * Builds a small confirmation dialog in code: a label centred in a form that is handed to the base
 * dialog as its centre widget. setTipText() later replaces the label's text.
 */
#include "TipDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace VessaTool {

TipDialog::TipDialog(QWidget* parent)
    : kelui::BaseDialog(false, false, false, false, true, true, true, parent)
{
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("TipDialog"));
    form->resize(323, 150);
    form->setWindowTitle(QCoreApplication::translate("TipDialog", "Form"));
    auto* layout = new QVBoxLayout(form);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    // Equal expanding spacers above and below the label keep it vertically centred when the form
    // gets taller.
    layout->addItem(new QSpacerItem(20, 51, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_labelTip = new QLabel(form);
    m_labelTip->setObjectName(QStringLiteral("m_labelTip"));
    m_labelTip->setAlignment(Qt::AlignCenter);
    // Shown until setTipText() replaces it.
    m_labelTip->setText(QCoreApplication::translate("TipDialog", "sure"));
    layout->addWidget(m_labelTip);
    layout->addItem(new QSpacerItem(20, 51, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setCenterWidget(form);
    setEnableDefaultConnections(true, true, true, true, true);
}

TipDialog::~TipDialog() = default;

void TipDialog::setTipText(const QString& text) { m_labelTip->setText(text); }

}
