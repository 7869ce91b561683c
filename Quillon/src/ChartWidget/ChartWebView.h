#ifndef QUILLON_CHARTWIDGET_CHARTWEBVIEW_H
#define QUILLON_CHARTWIDGET_CHARTWEBVIEW_H

#include "InternalExport.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

#include <functional>

class QString;
class QUrl;
class QWidget;

/**
 * The web views the statistics charts draw in. The web engine and the libraries it pulls in weigh
 * more than the rest of a program's start together, so it lives in a module of its own, loaded when
 * the first chart is built: a program that shows no chart never maps it. Internal to the toolkit.
 */
class ChartWebViews {
public:
    virtual ~ChartWebViews() = default;

    /** A new web view without parent, scripts and plug-ins enabled. */
    virtual QWidget* CreateView() = 0;
    virtual void Load(QWidget* view, const QUrl& url) = 0;
    /** Runs the script in the view's main frame and answers its result. */
    virtual QVariant Evaluate(QWidget* view, const QString& script) = 0;
    /** Calls the slot, in the context's thread, each time the view has loaded a page. */
    virtual QMetaObject::Connection OnLoadFinished(QWidget* view, const QObject* context, std::function<void(bool)> slot, Qt::ConnectionType type) = 0;
    /** Undoes every OnLoadFinished of the view for the context. */
    virtual void DisconnectLoadFinished(QWidget* view, const QObject* context) = 0;
};

#define ChartWebViews_iid "com.quillon.ChartWebViews/1.0"
Q_DECLARE_INTERFACE(ChartWebViews, ChartWebViews_iid)

/** The module's web views, loaded on the first call; null when the module cannot be loaded. */
QUILLON_INTERNAL_EXPORT ChartWebViews* LoadChartWebViews();

#endif
