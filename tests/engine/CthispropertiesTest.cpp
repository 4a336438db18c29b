#include "engine/Cthisproperties.h"

#include <gtest/gtest.h>

TEST(CThisPropertiesTest, LevelMovesStopAtTheEnds)
{
    CThisProperties properties;
    properties.Poziom = 32;

    EXPECT_FALSE(properties.levelUp(33));
    EXPECT_EQ(properties.Poziom, 32);
    EXPECT_TRUE(properties.levelDown());
    EXPECT_EQ(properties.Poziom, 31);
    EXPECT_TRUE(properties.levelUp(33));
    EXPECT_EQ(properties.Poziom, 32);

    properties.Poziom = 0;
    EXPECT_FALSE(properties.levelDown());
    EXPECT_EQ(properties.Poziom, 0);
}

TEST(CThisPropertiesTest, KbdPanelIsNeededForScreenInputOrLettersOnScreen)
{
    CThisProperties properties;
    EXPECT_FALSE(properties.needsKbdPanel()); // The keyboard alone.

    properties.Litery = true;
    EXPECT_TRUE(properties.needsKbdPanel());

    properties.Litery = false;
    properties.Panel = 1;
    EXPECT_TRUE(properties.usesScreenInput());
    EXPECT_TRUE(properties.needsKbdPanel());
}

TEST(CThisPropertiesTest, ModuleDefaultsResetMaterialAndLetterAids)
{
    CThisProperties properties;
    properties.MaterialCw = 2;
    properties.BrakujaceLiteryProcent = 70;
    properties.Rozsypanka = true;
    properties.Poziomy = true;

    properties.setModuleDefaults();

    EXPECT_EQ(properties.MaterialCw, 0);
    EXPECT_EQ(properties.BrakujaceLiteryProcent, 30);
    EXPECT_FALSE(properties.Rozsypanka);
    EXPECT_TRUE(properties.Poziomy);
}

TEST(CThisPropertiesTest, FlagToStrWritesTheByteInDecimal)
{
    EXPECT_EQ(FlagToStr(true), "1");
    EXPECT_EQ(FlagToStr(false), "0");
    EXPECT_EQ(FlagToStr(2), "2");
}
