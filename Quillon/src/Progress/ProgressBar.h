#ifndef QUILLON_PROGRESS_PROGRESSBAR_H
#define QUILLON_PROGRESS_PROGRESSBAR_H

#include "quillon_export.h"

#include <QProgressBar>

namespace kelui {

/** Qt's progress bar under the toolkit's class name, for style sheets and forms. */
class QUILLON_EXPORT ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);
    ~ProgressBar() override;
};

}

#endif
