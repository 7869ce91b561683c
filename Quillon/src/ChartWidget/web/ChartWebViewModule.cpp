// The statistics charts' web views, in a module of their own that the toolkit loads on first use,
// so that only programs that show a chart map the web engine.

#include "ChartWidget/ChartWebView.h"

#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

class ChartWebViewModule : public QObject, public ChartWebViews {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ChartWebViews_iid FILE "ChartWebViewModule.json")
    Q_INTERFACES(ChartWebViews)

public:
    QWidget* CreateView() override
    {
        auto* view = new QWebView;
        view->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        view->settings()->setAttribute(QWebSettings::PluginsEnabled, true);
        return view;
    }

    void Load(QWidget* view, const QUrl& url) override { webView(view)->load(url); }

    QVariant Evaluate(QWidget* view, const QString& script) override { return webView(view)->page()->mainFrame()->evaluateJavaScript(script); }

    QMetaObject::Connection OnLoadFinished(QWidget* view, const QObject* context, std::function<void(bool)> slot, Qt::ConnectionType type) override
    {
        return connect(webView(view), &QWebView::loadFinished, context, std::move(slot), type);
    }

    void DisconnectLoadFinished(QWidget* view, const QObject* context) override { disconnect(webView(view), &QWebView::loadFinished, context, nullptr); }

private:
    // Every view handed to these calls was made by CreateView.
    static QWebView* webView(QWidget* view) { return static_cast<QWebView*>(view); }
};

#include "ChartWebViewModule.moc"
