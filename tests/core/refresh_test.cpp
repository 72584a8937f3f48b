#include <gtest/gtest.h>

#include "refresh.h"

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
