#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/refresh.h"

using namespace velmora;

TEST(Refresh, FirstTickWithEmptyFields)
{
    const RefreshState s = tick(RefreshState{}, "", "", "");
    EXPECT_FALSE(s.calcular);
    EXPECT_FALSE(s.vertex);
    EXPECT_FALSE(s.calcularMenu);
    EXPECT_FALSE(s.vertexMenu);
    EXPECT_EQ(s.title, "Velmora   -   [ax²  +  bx  +  c = 0]");
    EXPECT_EQ(s.calcularHint, "Mostra no Campo de Resolução, a solução para a equação: ax²  +  bx  +  c = 0");
}

// Calcular follows the fields at the first tick, bc and the Calcular entries at the second, the
// vertex menu entry at the third; the status bar and the hint trail the title by one tick.
TEST(Refresh, DelaysAfterTheFieldsChange)
{
    RefreshState s;
    for (int i = 0; i < 3; ++i)
        s = tick(s, "1", "-5", "");

    s = tick(s, "1", "-5", "6");
    EXPECT_TRUE(s.calcular);
    EXPECT_FALSE(s.vertex);
    EXPECT_FALSE(s.calcularMenu);
    EXPECT_EQ(s.title, "Velmora   -   [x²  -  5x  +  6 = 0]");
    EXPECT_EQ(s.statusTitle, "Velmora   -   [x²  -  5x  +  c = 0]");
    EXPECT_EQ(s.calcularHint, kCalcularHintPrefix + "x²  -  5x  +  c = 0");

    s = tick(s, "1", "-5", "6");
    EXPECT_TRUE(s.vertex);
    EXPECT_TRUE(s.calcularMenu);
    EXPECT_FALSE(s.vertexMenu);
    EXPECT_EQ(s.statusTitle, "Velmora   -   [x²  -  5x  +  6 = 0]");
    EXPECT_EQ(s.calcularHint, kCalcularHintPrefix + "x²  -  5x  +  6 = 0");

    s = tick(s, "1", "-5", "6");
    EXPECT_TRUE(s.vertexMenu);

    s = tick(s, "1", "", "6");  // emptying a field
    EXPECT_FALSE(s.calcular);
    EXPECT_TRUE(s.vertex);
    s = tick(s, "1", "", "6");
    EXPECT_FALSE(s.vertex);
    EXPECT_FALSE(s.calcularMenu);
    EXPECT_TRUE(s.vertexMenu);
    s = tick(s, "1", "", "6");
    EXPECT_FALSE(s.vertexMenu);
}

TEST(Refresh, AnyTextCountsAsFilled)
{
    const RefreshState s = tick(RefreshState{}, "abc", "-", "x");
    EXPECT_TRUE(s.calcular);
    EXPECT_EQ(s.working.b, "-1");
}

// Ticks sleep after the first tick that changes nothing; that is only safe if such a tick is a
// fixed point. Over many field texts, from any settled state: the chain of delays ends within
// four ticks, and once a tick changes nothing, no later tick does.
TEST(Refresh, SettlesAndStaysSettled)
{
    const std::string texts[] = {"", "-", "0", "1", "-5", "6", "-000", "9999", "-999", "abc", "12", "-1"};
    std::uint32_t seed = 7;
    auto pick = [&] {
        seed = seed * 1664525u + 1013904223u;
        return texts[(seed >> 16) % std::size(texts)];
    };
    RefreshState s;
    for (int round = 0; round < 2000; ++round) {
        const std::string a = pick(), b = pick(), c = pick();
        int ticks = 0;
        for (;;) {
            const RefreshState next = tick(s, a, b, c);
            ++ticks;
            const bool changed = !(next == s);
            s = next;
            if (!changed)
                break;
            ASSERT_LE(ticks, 4) << a << " " << b << " " << c;
        }
        EXPECT_LE(ticks, 4);
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(tick(s, a, b, c), s) << a << " " << b << " " << c;
    }
}

// What the scheduler does with each kind of moment: whether the ticks' timer runs afterwards.
struct ScheduleCase {
    const char* name;
    std::vector<std::string> moments;  // "wake", "changed", "unchanged", "hold", "release"
    bool running;
};

class Schedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(Schedule, TimerRunsOnlyWhileATickCanChangeSomething)
{
    TickSchedule schedule;
    for (const std::string& moment : GetParam().moments) {
        if (moment == "wake")
            schedule.wake();
        else if (moment == "changed")
            schedule.ticked(true);
        else if (moment == "unchanged")
            schedule.ticked(false);
        else if (moment == "hold")
            schedule.setHold(true);
        else
            schedule.setHold(false);
    }
    EXPECT_EQ(schedule.running(), GetParam().running);
}

INSTANTIATE_TEST_SUITE_P(Moments, Schedule, testing::Values(
    ScheduleCase{"at start", {}, true},
    ScheduleCase{"first ticks bring the displays up to date", {"changed", "changed"}, true},
    ScheduleCase{"asleep after a tick that changes nothing", {"changed", "unchanged"}, false},
    ScheduleCase{"woken by a change", {"unchanged", "wake"}, true},
    ScheduleCase{"a woken chain runs to its end", {"unchanged", "wake", "changed", "changed", "changed"}, true},
    ScheduleCase{"and then sleeps", {"unchanged", "wake", "changed", "changed", "changed", "unchanged"}, false},
    ScheduleCase{"held, a change does not start it", {"hold", "unchanged", "wake"}, false},
    ScheduleCase{"held, ticks by hand do not start it", {"hold", "changed"}, false},
    ScheduleCase{"released after a change, it runs", {"hold", "unchanged", "wake", "release"}, true},
    ScheduleCase{"released at rest, it sleeps", {"hold", "unchanged", "release"}, false}),
    [](const testing::TestParamInfo<ScheduleCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
