// The schedule template dialog given any list of templates (more or fewer than it holds, any
// days, any periods) and any list of names (empty, blank, repeated, any UTF-16 units), then
// switched between templates, renamed and confirmed. Every name it was given is kept, and shows on
// its entry when the entry can take it; it keeps twelve names; the week shown keeps at most the periods a day may hold, each a real
// stretch of the day; a confirmed rename is never blank and never the name of another entry.
#include "FuzzCheck.h"
#include "FuzzReader.h"

#include "CheckWidget/RadioEditComb.h"
#include "Schedule/ScheduleWidget.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdint>

namespace {

using kelui::ScheduleData;
using kelui::ScheduleTemplateData;
using kelui::ScheduleWidget;

constexpr int MillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr int CustomTemplateId = 1000;

class Reader : public FuzzReader {
public:
    using FuzzReader::FuzzReader;
    QTime time()
    {
        const uint32_t value = uint32_t(u16()) << 16 | u16();
        if (value >> 31)
            return QTime();
        return QTime::fromMSecsSinceStartOfDay(int(value % MillisecondsPerDay));
    }

    ScheduleTemplateData week()
    {
        ScheduleTemplateData week;
        const int days = byte() % 10;
        for (int day = 0; day < days; ++day) {
            std::vector<ScheduleData> periods;
            const int count = byte() % 10;
            for (int i = 0; i < count; ++i) {
                const QTime begin = time();
                const QTime end = time();
                periods.emplace_back(begin, end, static_cast<ScheduleData::ScheduleItemType>(byte() % 32));
            }
            // Now and then a day the dialog does not have.
            week.insert(byte() % 16 == 0 ? int(byte()) - 128 : day, periods);
        }
        return week;
    }

    // Mostly printable, now and then any UTF-16 unit, a lone surrogate included.
    QString name()
    {
        QString text;
        const int length = byte() % 40;
        for (int i = 0; i < length; ++i) {
            const uint8_t kind = byte();
            text += kind < 200 ? QChar(0x20 + kind % 0x5f) : QChar(u16());
        }
        return text;
    }

    int templateId()
    {
        const uint8_t pick = byte();
        if (pick < 200)
            return pick % 12 == 11 ? CustomTemplateId : pick % 12;
        return int(int8_t(byte())) * 97;
    }
};

// A name the entry shows as it is: its editor cuts a name to 32 bytes and turns characters away.
bool fitsEntry(const QString& name)
{
    if (name.isEmpty() || name.size() > 32)
        return false;
    for (QChar character : name) {
        if (!character.isLetterOrNumber() && character != QLatin1Char(' '))
            return false;
        if (character.unicode() > 0x7e)
            return false;
    }
    return true;
}

void checkWeek(const ScheduleWidget& dialog, int maximum)
{
    const ScheduleTemplateData shown = dialog.GetRecordParameters();
    for (auto day = shown.cbegin(); day != shown.cend(); ++day) {
        FUZZ_CHECK(int(day.value().size()) <= maximum);
        for (const ScheduleData& period : day.value()) {
            FUZZ_CHECK(period.GetBeginTime().isValid() && period.GetEndTime().isValid());
            FUZZ_CHECK(period.GetBeginTime() < period.GetEndTime());
        }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false"));
    // Never destroyed, as the font cache it keeps would otherwise be reported as a leak.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader input(data, size);
    const auto options = static_cast<ScheduleWidget::Options>(input.byte() % 3);
    ScheduleWidget dialog(options, input.byte() & 1);
    const int maximum = input.byte() % 9;
    dialog.SetMaxItemNum(maximum);

    QList<ScheduleTemplateData> templates;
    const int templateCount = input.byte() % 14;
    for (int i = 0; i < templateCount; ++i)
        templates.append(input.week());
    QList<QString> names;
    const int nameCount = input.byte() % 14;
    for (int i = 0; i < nameCount; ++i)
        names.append(input.name());
    dialog.SetTemplateName(names);
    dialog.AddScheduleTemplate(templates);

    QList<QString> kept;
    QList<bool> flags;
    dialog.GetModifiedTempName(&kept, &flags);
    FUZZ_CHECK(kept.size() == 12 && flags.size() == 12);
    for (int i = 0; i < qMin(nameCount, 11); ++i) {
        if (fitsEntry(names.at(i)))
            FUZZ_CHECK(dialog.GetTempTextByIndex(i) == names.at(i) && kept.at(i) == names.at(i));
        else if (!names.at(i).isEmpty())
            FUZZ_CHECK(kept.at(i) == names.at(i));
    }

    dialog.SetCurrentTemplate(input.templateId());
    checkWeek(dialog, maximum);
    dialog.SetRecordParameters(input.templateId(), input.week());
    checkWeek(dialog, maximum);

    // The user renames a few of the user templates' entries in place; the fixed ones and the
    // hidden custom one offer no way to.
    QList<kelui::RadioEditComb*> entries;
    for (kelui::RadioEditComb* entry : dialog.findChildren<kelui::RadioEditComb*>()) {
        if (entry->GetId() >= 3 && entry->GetId() <= 10)
            entries.append(entry);
    }
    const int renames = input.byte() % 4;
    for (int i = 0; i < renames && !entries.isEmpty(); ++i)
        entries.at(input.byte() % entries.size())->SetText(input.name());

    // Confirming the custom template may ask a question first, which no one here answers.
    if (dialog.GetCurrentTemplate() == CustomTemplateId)
        return 0;
    FUZZ_CHECK(QMetaObject::invokeMethod(&dialog, "OnConfirm"));
    if (dialog.result() != QDialog::Accepted)
        return 0;
    dialog.GetModifiedTempName(&kept, &flags);
    for (int i = 0; i < kept.size(); ++i) {
        if (!flags.at(i))
            continue;
        FUZZ_CHECK(!kept.at(i).trimmed().isEmpty());
        FUZZ_CHECK(kept.count(kept.at(i)) == 1);
    }
    return 0;
}
