#ifndef VESSATOOL_ABOUTDIALOG_H
#define VESSATOOL_ABOUTDIALOG_H

#include "Dialogs/DialogAbout.h"

/**
 * The tool's about box, shown in the main window's about menu: the tool's name and version, no
 * buttons. onGetHelp() opens the user manual of the configured language from the working folder
 * in the desktop's viewer, or tells the user that none was found.
 */
class AboutDialog : public kelui::DialogAbout {
    Q_OBJECT

public:
    explicit AboutDialog(QObject* parent = nullptr);
    ~AboutDialog() override;

public Q_SLOTS:
    /**
     * Opens the manual: "VESSA User Manual.pdf" for English, the Chinese manual for Chinese, the
     * working folder itself for any other language. True when the desktop took the URL; false
     * after the notice "No user manual found." has been closed.
     */
    bool onGetHelp();

Q_SIGNALS:
    /** Emitted before the notice is shown, so that the main window covers itself. */
    void signalCover();
    /** Emitted after the notice has been closed. */
    void signalDiscover();
};

#endif
