#include "ChartWidget/StatisticChartWidget.h"

#include "ChartWidget/ChartWebView.h"
#include "Core/File.h"
#include "PublicControlFunc.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <memory>
#include <new>

namespace {

const int kTable = 0;
const int kColumnChart = 1;
const int kLineChart = 2;

bool canWriteInto(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral(".write-check-XXXXXX"));
    return probe.open();
}

std::function<bool(const QString&)>& folderWritableCheck()
{
    static std::function<bool(const QString&)> check = canWriteInto;
    return check;
}

// The pages of a folder that cannot be written, copied once: the data files must lie beside the
// pages that read them, so both move to a folder of our own for the rest of the process.
QString privateCopyOf(const QString& folder)
{
    static std::unique_ptr<QTemporaryDir> copy;
    if (!copy) {
        copy = std::make_unique<QTemporaryDir>();
        if (copy->isValid()) {
            const QDir source(folder);
            const QStringList files = source.entryList(QDir::Files);
            for (const QString& file : files) {
                if (file.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
                    continue;
                // Read as the program reads any file: a FIFO or a device among the pages would
                // hold the copy up for ever.
                const std::optional<QByteArray> page = kelui::File::ReadRegular(source.filePath(file), kelui::File::DocumentLimit);
                if (page)
                    kelui::File::SaveNew(copy->filePath(file), *page);
            }
        }
    }
    return copy->isValid() ? copy->path() + QLatin1Char('/') : folder;
}

}

StatisticChartWidget::StatisticChartWidget(const ChartFiles& files, QWidget* parent)
    : QWidget(parent)
    , m_files(files)
{
}

StatisticChartWidget::~StatisticChartWidget() { ReleaseChildren(); }

QString StatisticChartWidget::WebFolder()
{
    const QString folder = kelui::GetTargetPath() + QStringLiteral("Web/");
    if (folderWritableCheck()(folder))
        return folder;
    return privateCopyOf(folder);
}

void StatisticChartWidget::SetFolderWritableCheck(std::function<bool(const QString&)> check)
{
    folderWritableCheck() = check ? std::move(check) : canWriteInto;
}

bool StatisticChartWidget::Init()
{
    if (!m_webViews)
        m_webViews = LoadChartWebViews();
    if (!m_webViews)
        return false;
    try {
        if (!m_pTableWidget)
            m_pTableWidget = new QTableWidget(0, 0);
        if (!m_pColumnView)
            m_pColumnView = m_webViews->CreateView();
        if (!m_pLineView)
            m_pLineView = m_webViews->CreateView();
        if (!m_pScrollArea)
            m_pScrollArea = new QScrollArea;
    } catch (const std::bad_alloc&) {
        ReleaseChildren();
        return false;
    }

    m_pTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableWidget->horizontalHeader()->setStretchLastSection(true);
    m_pTableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTableWidget->setShowGrid(true);
    m_pTableWidget->horizontalHeader()->setVisible(true);
    m_pTableWidget->verticalHeader()->setVisible(true);
    // Rows are 20 pixels high; the style's minimum for the font would raise them.
    m_pTableWidget->verticalHeader()->setMinimumSectionSize(qMin(20, m_pTableWidget->verticalHeader()->minimumSectionSize()));
    m_pTableWidget->setObjectName(QStringLiteral("ChartWidgetList"));
    m_pTableWidget->setStyleSheet(m_pTableWidget->styleSheet() + QStringLiteral("#ChartWidgetList{selection-background-color:rgb(246, 224, 116);}"));
    m_pTableWidget->hide();

    m_folder = WebFolder();
    for (int kind : { kColumnChart, kLineChart }) {
        QWidget* view = ViewOf(kind);
        // A call made while the page still loads would find no load function; it waits for the
        // page, and runs after the loader's signal has returned, when the page's scripts can run.
        m_webViews->DisconnectLoadFinished(view, this); // Init again reloads, connected once
        m_webViews->OnLoadFinished(
            view, this,
            [this, kind](bool) {
                m_loaded[kind] = true;
                QString call;
                call.swap(m_pending[kind]);
                if (!call.isEmpty())
                    m_webViews->Evaluate(ViewOf(kind), call);
            },
            Qt::QueuedConnection);
        LoadPage(kind);
    }

    if (m_vecColours.isEmpty()) {
        for (const char* colour : { "FDC12E", "56B9F9", "C9198D", "F52A4D", "A48369", "1586CD", "5689EF", "EF8956", "75ACE5", "88FF25", "99A456", "77ECBA",
                 "66F4B8", "55EF4F", "44AADD", "33BB5F", "22CCAA", "11DDFF", "56FFDD", "235689" })
            m_vecColours.append(QLatin1String(colour));
    }

    if (!layout()) {
        auto* box = new QVBoxLayout(this);
        box->addWidget(m_pTableWidget);
        box->addWidget(m_pScrollArea);
        box->setSpacing(3);
        box->setContentsMargins(5, 5, 5, 5);
    }
    return true;
}

void StatisticChartWidget::LoadPage(int kind)
{
    // The documents are written in the locale's encoding, which the page cannot know: its address
    // names it.
    m_loaded[kind] = false;
    m_pageEncoding[kind] = QTextCodec::codecForLocale()->name();
    const QString page = kind == kColumnChart ? m_files.column : m_files.line;
    QUrl url = QUrl::fromLocalFile(m_folder + page + QStringLiteral(".html"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("encoding"), QString::fromLatin1(m_pageEncoding[kind]));
    url.setQuery(query);
    m_webViews->Load(ViewOf(kind), url);
}

void StatisticChartWidget::ShowKind(int kind, const std::function<void()>& fillTable, const std::function<QString(int)>& makeDocument)
{
    Q_ASSERT(kind >= kTable && kind <= kLineChart);
    if (kind < kTable || kind > kLineChart)
        return;
    m_nChartType = kind;
    if (kind == kTable) {
        if (m_pTableWidget)
            fillTable();
    } else if (!m_vecColours.isEmpty()) {
        DrawChart(kind, makeDocument(kind));
    }
    SwitchTo(kind);
}

bool StatisticChartWidget::DrawChart(int kind, const QString& document)
{
    QTextCodec* codec = QTextCodec::codecForLocale();
    QTextCodec::ConverterState withoutByteOrderMark(QTextCodec::IgnoreHeader);
    if (!kelui::File::Save(m_folder + DataFileName(kind), codec->fromUnicode(document.constData(), document.size(), &withoutByteOrderMark)))
        return false;

    // The locale's codec was changed since the page was told: told again, the call waits for it.
    if (codec->name() != m_pageEncoding[kind])
        LoadPage(kind);
    CallPage(kind, width() - 150, height() - 75, DataFileName(kind));
    ViewOf(kind)->setFixedSize(qMax(0, width() - 20), qMax(0, height() - 20));
    return true;
}

void StatisticChartWidget::SwitchTo(int kind)
{
    if (!m_pTableWidget || !m_pScrollArea)
        return;
    // Taken back out first: a scroll area destroys the widget it holds when it gets another.
    if (m_nHeldType == kColumnChart || m_nHeldType == kLineChart)
        m_pScrollArea->takeWidget();
    if (kind == kTable) {
        m_pScrollArea->hide();
        m_pTableWidget->show();
        m_nHeldType = kTable;
    } else {
        m_pTableWidget->hide();
        m_pScrollArea->show();
        m_pScrollArea->setWidget(ViewOf(kind));
        m_nHeldType = kind;
    }
}

void StatisticChartWidget::ResizeWin(int width, int height)
{
    if (!m_pColumnView || !m_pLineView)
        return;
    height = qMax(height, 500);
    width = qMax(width, 800);
    if (m_nChartType == kColumnChart || m_nChartType == kLineChart) {
        CallPage(m_nChartType, width - 150, height - 75, DataFileName(m_nChartType));
        ViewOf(m_nChartType)->setFixedSize(width - 20, height - 20);
    }
}

void StatisticChartWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event)
        ResizeWin(event->size().width(), event->size().height());
}

void StatisticChartWidget::ClearData()
{
    if (!m_pTableWidget || !m_pColumnView || !m_pLineView)
        return;
    for (int row = m_pTableWidget->rowCount() - 1; row >= 0; --row)
        m_pTableWidget->removeRow(row);
    for (int column = m_pTableWidget->columnCount() - 1; column >= 0; --column)
        m_pTableWidget->removeColumn(column);
    m_nChartType = kTable;
    for (int kind : { kColumnChart, kLineChart }) {
        const QString file = m_folder + DataFileName(kind);
        if (QFile::exists(file)) {
            QFile::remove(file);
            CallPage(kind, 0, 0, QString());
        }
    }
}

bool StatisticChartWidget::ExportChart(QString path)
{
    if (path.isEmpty())
        return false;
    QScreen* screen = window()->screen();
    if (!screen)
        return false;
    const QPixmap picture = screen->grabWindow(window()->winId());
    if (picture.isNull())
        return false;
    // Saved over the old file only once written whole: a failed save keeps it.
    return kelui::File::SaveImage(path, picture.toImage());
}

QString StatisticChartWidget::SeriesColour(int n) const
{
    Q_ASSERT(!m_vecColours.isEmpty());
    return m_vecColours.isEmpty() ? QString() : m_vecColours.at(n % m_vecColours.size());
}

qint64 StatisticChartWidget::AxisMaximum(int largestCount)
{
    // Rounded up, not down: an axis below the largest count cut its column off.
    if (largestCount <= 0)
        return 10;
    return qMax<qint64>(10, (qint64(largestCount) + 8) / 9 * 10);
}

QString StatisticChartWidget::Attribute(const QString& text)
{
    // A camera name with an apostrophe ended the attribute early and the page drew nothing.
    QTextCodec* codec = QTextCodec::codecForLocale();
    QString escaped;
    escaped.reserve(text.size());
    const QVector<uint> codePoints = text.toUcs4();
    for (uint codePoint : codePoints) {
        switch (codePoint) {
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '\'':
            escaped += QLatin1String("&apos;");
            break;
        case '"':
            escaped += QLatin1String("&quot;");
            break;
        default: {
            // Not QString::fromUcs4(): it takes a U+FEFF at the start for a byte order mark and
            // drops it, and here every character is at the start.
            const QChar units[] = { QChar(QChar::highSurrogate(codePoint)), QChar(QChar::lowSurrogate(codePoint)) };
            const QString character = QChar::requiresSurrogates(codePoint) ? QString(units, 2) : QString(QChar(codePoint));
            if (codec->canEncode(character))
                escaped += character;
            else
                escaped += QStringLiteral("&#x%1;").arg(codePoint, 0, 16);
        }
        }
    }
    return escaped;
}

QString StatisticChartWidget::BaseFontName()
{
    // The typeface's name in its Chinese code page, byte for byte, as the pages have always read it.
    return QString::fromLatin1("\xCB\xCE\xCC\xE5");
}

void StatisticChartWidget::CallPage(int kind, int width, int height, const QString& file)
{
    const QString call = QStringLiteral("load(\"%1\",\"%2\",\"%3\")").arg(width).arg(height).arg(file);
    if (m_loaded[kind])
        m_webViews->Evaluate(ViewOf(kind), call);
    else
        m_pending[kind] = call;
}

QWidget* StatisticChartWidget::ViewOf(int kind) const { return kind == kColumnChart ? m_pColumnView : m_pLineView; }

QString StatisticChartWidget::DataFileName(int kind) const { return (kind == kColumnChart ? m_files.column : m_files.line) + QStringLiteral(".xml"); }

void StatisticChartWidget::ReleaseChildren()
{
    if (m_pScrollArea)
        m_pScrollArea->takeWidget();
    m_nHeldType = kTable;
    delete m_pTableWidget;
    delete m_pColumnView;
    delete m_pLineView;
    delete m_pScrollArea;
    m_pTableWidget = nullptr;
    m_pColumnView = nullptr;
    m_pLineView = nullptr;
    m_pScrollArea = nullptr;
}
