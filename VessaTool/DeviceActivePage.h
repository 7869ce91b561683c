#ifndef VESSATOOL_DEVICEACTIVEPAGE_H
#define VESSATOOL_DEVICEACTIVEPAGE_H

#include <QWidget>

class QLabel;

namespace VessaTool {

/**
 * The upper part of the right-hand pane for selections that cannot be configured yet: devices
 * that are not activated, or a mix of activated and not-activated ones. Each operation sets the
 * page's texts, picture and visible parts, undoing what the previous one hid.
 */
class DeviceActivePage : public QWidget {
    Q_OBJECT

public:
    explicit DeviceActivePage(QWidget* parent = nullptr);
    ~DeviceActivePage() override;

    void initSingleActivePage();
    void initBatchActivePage();
    void initMixedSelectionPage();
    void initSamePortPasswordPage();
    /** Shows or hides the "Activate Now" divider, which the not-activated notices show. */
    void setActiveNowHeaderVisible(bool visible);

private:
    void setupUi();
    void showNotActivatedNotice(const QString& title);
    void setPicture(const QString& path);

    QLabel* m_labelToolTitle;
    QLabel* m_labelNetPara;
    QLabel* m_labelPicture;
    QLabel* m_labelWord1;
    QLabel* m_labelWord2;
    QWidget* m_tipWidget;
    QLabel* m_labelWord3;
    QLabel* m_labelGrayline2;
    QLabel* m_labelActiveNow;
    QLabel* m_labelGrayline3;
};

}

#endif
