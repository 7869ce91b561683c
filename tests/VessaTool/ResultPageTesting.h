#ifndef TESTS_VESSATOOL_RESULTPAGETESTING_H
#define TESTS_VESSATOOL_RESULTPAGETESTING_H

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStringList>

// The batch result page's table read back as text.

// The result icon of a cell: "ok", "info", "error", or "" for none (the skin must be loaded).
inline QString resultMark(const QStandardItem* item)
{
    const QString folder = QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/icon_alert_");
    for (const QString& mark : { QStringLiteral("ok"), QStringLiteral("info"), QStringLiteral("error") }) {
        const QPixmap picture(folder + mark + QStringLiteral(".png"));
        if (!picture.isNull() && !item->icon().isNull() && item->icon().pixmap(picture.size()).toImage() == picture.toImage())
            return mark;
    }
    return QString();
}

// Columns 0 to 4 joined by "|", the result cell as its mark, a colon and its text.
inline QString resultRow(const QStandardItemModel* model, int row)
{
    QStringList texts;
    for (int column = 0; column < 4; ++column)
        texts.append(model->item(row, column)->text());
    const QStandardItem* result = model->item(row, 4);
    texts.append(resultMark(result) + QLatin1Char(':') + result->text());
    return texts.join(QLatin1Char('|'));
}

inline QStringList resultRows(const QStandardItemModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(resultRow(model, row));
    return rows;
}

#endif
