/*
 * Steers drag and drop for a watched widget: the enter event decides by its files whether the drag
 * is taken, and the drop passes its file list on as a signal.
 */
#include "FileDragFilter.h"

#include "PublicControlFunc.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace kelui {

FileDragFilter::FileDragFilter(QObject* parent)
    : QObject(parent)
{
}

FileDragFilter::~FileDragFilter() = default;

bool FileDragFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* dragEnter = static_cast<QDragEnterEvent*>(event);
        // The base filter returns false, so the widget still sees a drag without files.
        if (GetDragFiles(dragEnter->mimeData()).isEmpty())
            return QObject::eventFilter(watched, event);
        dragEnter->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = GetDragFiles(drop->mimeData());
        drop->acceptProposedAction();
        // Directly connected slots run before this returns, so a slow one delays the end of the
        // drop.
        emit SignalDragFileList(files);
        return true;
    }
    default:
        return false;
    }
}

}
