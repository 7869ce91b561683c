#ifndef QUILLON_CORE_FILEDRAGFILTER_H
#define QUILLON_CORE_FILEDRAGFILTER_H

#include "quillon_export.h"

#include <QObject>
#include <QStringList>

namespace kelui {

/**
 * Lets a widget take files dropped from the desktop: install it on a widget that accepts drops.
 * A drag is accepted only when it carries at least one local file; a drop reports the local
 * files it carries (links that are no local files are left out).
 */
class QUILLON_EXPORT FileDragFilter : public QObject {
    Q_OBJECT

public:
    explicit FileDragFilter(QObject* parent = nullptr);
    ~FileDragFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    /** On every drop, with the local paths of the dropped files (possibly none). */
    void SignalDragFileList(const QStringList& files);
};

}

#endif
