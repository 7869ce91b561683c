#ifndef QUILLON_PRINT_PRINTCAPTUREDIALOG_H
#define QUILLON_PRINT_PRINTCAPTUREDIALOG_H

#include "Dialogs/BaseDialog.h"
#include "quillon_print_export.h"

#include <QColor>

#include <memory>

namespace kelui {

class PrintCaptureForm;

/**
 * A dialog with a printable sheet for one captured picture: a two-column table with the title
 * "<camera> Capture", the capture time, the camera name, a description the user may type (the only
 * editable cell) and the picture at 500 by 360. "Print" opens the print dialog; all print-capture
 * dialogs share one print manager, and so one printer, while the dialog that created it lives.
 * The caller sets name, time and picture path, then calls loadPrint().
 */
class QUILLON_PRINT_EXPORT PrintCaptureDialog : public BaseDialog {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackgroundTitle READ setTitleBackgroundColor WRITE setTitleBackgroundColor)
    Q_PROPERTY(QColor m_colorBackgroundName READ getNameBackgroundColor WRITE setNameBackgroundColor)

public:
    explicit PrintCaptureDialog(QWidget* parent = nullptr);
    ~PrintCaptureDialog() override;

    /** Stored for the next loadPrint(), as are the time and the picture path. */
    void setName(const QString& name);
    /** Shown exactly as given. */
    void setTime(const QString& time);
    void setPixmapPath(const QString& path);
    /** Rebuilds the sheet; a description typed so far is dropped. */
    void loadPrint();
    /** The title row's background, rgb(217, 217, 217) at first; rebuilds the sheet. */
    void setTitleBackgroundColor(const QColor& color);
    /** The title row's background (the getter bears the setter's name). */
    QColor setTitleBackgroundColor() const;
    /** The label cells' background, rgb(242, 242, 242) at first; rebuilds the sheet. */
    void setNameBackgroundColor(const QColor& color);
    QColor getNameBackgroundColor() const;

private Q_SLOTS:
    void onUpdateTextEdit();
    void onPreview();

private:
    std::unique_ptr<PrintCaptureForm> m_ui;
    QString m_name;
    QString m_time;
    QString m_pixmapPath;
    QColor m_colorBackgroundTitle { 217, 217, 217 };
    QColor m_colorBackgroundName { 242, 242, 242 };
};

}

#endif
