#ifndef VESSATOOL_TOOLSAPPLICATION_H
#define VESSATOOL_TOOLSAPPLICATION_H

#include "ISkinPlugin.h"
#include "QtSingleApplication.h"

#include <QRect>
#include <QStringList>
#include <QVector>

#include <functional>

namespace kelui {
class BaseDialog;
}

namespace kel {

/**
 * The tool's application: one instance per user desktop, brought up by init() before the main
 * window exists. It answers tool-tip events of widgets that have a tool tip with their own text
 * and keeps exceptions out of the event loop.
 */
class ToolsApplication : public QtSingleApplication {
    Q_OBJECT

public:
    /**
     * Runs one of init()'s notices ("Hint" dialogs) and returns its result. The default runs it
     * modally for the user; tests answer it themselves. The program also answers every notice at
     * once when the environment variable VESSA_ANSWER_NOTICES is "accept" or "reject", so that a
     * test can start it as a separate process.
     */
    using NoticeHandler = std::function<int(kelui::BaseDialog& notice)>;

    ToolsApplication(int& argc, char** argv, const QString& appId);
    ~ToolsApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    /**
     * Configuration, default font, skin, style and style sheet, codec, language and locale, then
     * the single-instance and screen-size checks; false when the tool must not go on.
     */
    bool init();

    /** Reads "Setup.xml" beside the program. */
    void loadConfigure();
    /** "Microsoft YaHei" 9 pt, antialiased; see substituteMissingFonts() for machines without it. */
    void setDefaultFont();
    /** Loads the configured skin plug-in ("CommonSkin" by default) from "plugins/skins/". */
    void loadSkin();
    /** The style "CommonStyle" when a plug-in provides it, and the skin's style sheets. */
    void loadStyle();
    /** The locale's text codec, the language's translations and font, the language's locale. */
    void initCodecAndLocale();

    /**
     * The first plug-in in the folder that answers the skin interface and lists the name
     * (case-sensitive); null for a null name or when none does. Plug-ins loaded on the way stay
     * loaded.
     */
    static ISkinPlugin* findSkinPlugin(const QString& name, const QString& folder);

    /**
     * True when some screen reaches x = 1024 with its right edge and some screen, possibly
     * another, reaches y = 768 with its bottom edge (geometries in desktop coordinates).
     */
    static bool screensReachMinimumSize(const QVector<QRect>& screenGeometries);

    /**
     * For each family the tool and its toolkit name that is not among the installed families,
     * puts the installed fonts closest to it in metrics in its place with
     * QFont::insertSubstitutions: for "Microsoft YaHei" and "Microsoft YaHei UI" the CJK sans
     * fonts ("WenQuanYi Micro Hei" first), so that Chinese shows real glyphs and Latin texts fit
     * widths designed for them; for "Arial", "Tahoma" and "Batang" fonts of their kind. Nothing
     * changes for a family that is installed or has no stand-in installed.
     */
    static void substituteMissingFonts(const QStringList& installedFamilies);

    /** Replaces how notices are run; an empty handler runs them for the user again. */
    static void setNoticeHandler(NoticeHandler handler);
    /** Runs a notice of the tool's, through the notice handler when one is set, and returns its result. */
    static int execNotice(kelui::BaseDialog& notice);

private:
    bool checkSingleInstance();
    bool checkScreenSize();
    int runNotice(bool confirmAndCancel, const QString& message);
};

}

#endif
