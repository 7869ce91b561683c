// Schedule templates handed to the week editor. Whatever periods a template holds (any times,
// invalid ones included, any order, overlapping, more than the editor shows), each day reads back
// at most the maximum of the template's own periods, in order, each a real stretch of the day; and
// what was read back loads and reads back the same.
#include "FuzzCheck.h"
#include "FuzzReader.h"

#include "Schedule/ScheduleFrame.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdint>

namespace {

using kelui::ScheduleData;
using kelui::ScheduleTemplateData;

constexpr int DayCount = 8;
constexpr int MillisecondsPerDay = 24 * 60 * 60 * 1000;

kelui::ScheduleFrame* frame = nullptr;

// The input, read a byte at a time; past its end every byte is 0.
class Reader : public FuzzReader {
public:
    using FuzzReader::FuzzReader;

    // A time of the day, or now and then one that is not valid.
    QTime time()
    {
        const uint32_t value = uint32_t(byte()) << 24 | uint32_t(byte()) << 16 | uint32_t(byte()) << 8 | byte();
        if (value >> 31)
            return QTime();
        return QTime::fromMSecsSinceStartOfDay(int(value % MillisecondsPerDay));
    }
};

// The period as the editor shows it: an end at 23:59 stands for the end of the day.
bool sameShown(const ScheduleData& given, const ScheduleData& shown)
{
    return given.GetBeginTime() == shown.GetBeginTime() && kelui::ScheduleEndOfDay(given.GetEndTime()) == shown.GetEndTime()
        && given.GetScheduleType() == shown.GetScheduleType();
}

bool isSubsequence(const std::vector<ScheduleData>& part, const std::vector<ScheduleData>& whole)
{
    size_t next = 0;
    for (const ScheduleData& period : part) {
        while (next < whole.size() && !sameShown(whole[next], period))
            ++next;
        if (next == whole.size())
            return false;
        ++next;
    }
    return true;
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false"));
    // Never destroyed: its destructor lets go of the font cache without freeing it all, which
    // LeakSanitizer would then report; kept, the cache stays reachable.
    new QApplication(*argc, *argv);
    frame = new kelui::ScheduleFrame;
    frame->LoadHoliday();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader input(data, size);
    const int maximum = input.byte() % 9;
    frame->SetMaxItemNum(maximum);
    ScheduleTemplateData week;
    for (int day = 0; day < DayCount; ++day) {
        std::vector<ScheduleData> periods;
        const int count = input.byte() % 12;
        for (int i = 0; i < count; ++i) {
            const QTime begin = input.time();
            const QTime end = input.time();
            // Every value the type can hold, named or not.
            periods.emplace_back(begin, end, static_cast<ScheduleData::ScheduleItemType>(input.byte() % 32));
        }
        week.insert(day, periods);
    }

    frame->LoadScheduleTemplate(week);
    const ScheduleTemplateData shown = frame->GetCurTemplateData();
    FUZZ_CHECK(shown.keys() == week.keys());
    for (int day = 0; day < DayCount; ++day) {
        const std::vector<ScheduleData> periods = shown.value(day);
        FUZZ_CHECK(int(periods.size()) <= maximum);
        FUZZ_CHECK(isSubsequence(periods, week.value(day)));
        for (const ScheduleData& period : periods) {
            FUZZ_CHECK(period.GetBeginTime().isValid() && period.GetEndTime().isValid());
            FUZZ_CHECK(period.GetBeginTime() < period.GetEndTime());
        }
    }
    FUZZ_CHECK(!frame->CheckForSave());

    frame->LoadScheduleTemplate(shown);
    const ScheduleTemplateData again = frame->GetCurTemplateData();
    for (int day = 0; day < DayCount; ++day)
        FUZZ_CHECK(again.value(day) == shown.value(day));
    return 0;
}
