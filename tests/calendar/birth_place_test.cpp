// The birthplace list of the built Tgcode.dll: search by name and pinyin, and what a typed name means.
#include "calendar/birth_place.h"

#include "data/query.h"
#include "tests/support/fixture_db.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString so the Chinese literals in this file compare equal to the
// QString results of the lookups.
QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Partial characters, initials in either case, full pinyin and the full name must all rank Urumqi
// first. Lowercase "wlmq" and uppercase "WLMQ" both passing means the initials match ignores case.
TEST(BirthPlaces, SearchByNamePinyinOrInitialsFindsUrumqiFirst)
{
    // The lookups below run while this object is alive; the last test shows that a set without
    // Tgcode makes them find nothing.
    BuiltDbs dbs;
    for (const char* typed : {"乌鲁", "wlmq", "WLMQ", "wulumuqi", "乌鲁木齐市"}) {
        const QList<BirthPlace> found = SearchBirthPlaces(str(typed));
        // ASSERT rather than EXPECT, because found.first() on an empty list must not be reached. A
        // failure ends the whole test, not just this spelling.
        ASSERT_FALSE(found.isEmpty()) << typed;
        EXPECT_EQ(found.first().name, str("乌鲁木齐市")) << typed;
        // The coordinates are checked to within 0.05 degrees, so a small rounding in the stored
        // seat does not fail the test.
        EXPECT_NEAR(found.first().longitude, 87.62, 0.05) << typed;
        EXPECT_NEAR(found.first().latitude, 43.8, 0.05) << typed;
    }
}

// When initials are shared by several places, the ordering must put the provincial capital or
// municipality ahead of prefectures with the same initials.
TEST(BirthPlaces, InitialsShareByManyPlacesOfferTheProvincialCapitalFirst)
{
    BuiltDbs dbs;
    // Each case carries its reason, which is streamed into the failure message.
    const struct { const char* typed; const char* first; const char* why; } cases[] = {
        {"gz", "广州市", "广州 and 赣州 share gz: the capital of Guangdong comes before the prefecture"},
        {"cd", "成都市", "成都 before 常德, 承德"},
        {"bj", "北京市", "the municipality itself before anything else with bj"},
    };
    for (const auto& c : cases) {
        const QList<BirthPlace> found = SearchBirthPlaces(str(c.typed));
        ASSERT_FALSE(found.isEmpty()) << c.why;
        EXPECT_EQ(found.first().name, str(c.first)) << c.why;
    }
}

TEST(BirthPlaces, TheListCoversPrefecturesCountiesAndTheSpecialRegions)
{
    BuiltDbs dbs;
    Query q(Db::Tgcode);
    // At least 3000 rows in all.
    EXPECT_GE(q.scalarInt(QStringLiteral("select count(*) from places")), 3000);
    // SQL substr is 1-based, so this counts codes whose fifth and sixth characters are not '00'.
    // For example, 211300 is excluded, while a code such as 220104 is counted.
    EXPECT_GE(q.scalarInt(QStringLiteral("select count(*) from places where substr(code, 5, 2) <> '00'")), 2800);
    // Every seat lies on Chinese ground or its seas: 73°E … 135°E, 3°N … 54°N.
    EXPECT_EQ(q.scalarInt(QStringLiteral("select count(*) from places where longitude not between 73 and 135.1"
                                         " or latitude not between 3 and 54")),
              0);
    // FindBirthPlace's result is tested as a boolean: present or absent. The names include both
    // special administrative regions and Taipei.
    for (const char* name : {"北京市", "哈尔滨市", "香港特别行政区", "澳门特别行政区", "台北市", "喀什地区", "琼海市"})
        EXPECT_TRUE(FindBirthPlace(str(name))) << name;
}

// The same name can belong to several places. A bare name resolves by its suffix, and a full label
// naming the parents picks exactly one place.
TEST(BirthPlaces, ANameMeansThePrefectureFirstAndALabelMeansExactlyThatPlace)
{
    BuiltDbs dbs;
    // 朝阳 is a prefecture in Liaoning and a district of Beijing and of Changchun.
    const auto prefecture = FindBirthPlace(str("朝阳市"));
    ASSERT_TRUE(prefecture);
    // 朝阳市 must resolve to the Liaoning prefecture, code 211300.
    EXPECT_EQ(prefecture->code, QStringLiteral("211300"));
    const auto district = FindBirthPlace(str("朝阳区"));
    ASSERT_TRUE(district);
    // A bare 朝阳区 resolves to the Beijing district. Its label is the name followed by the parent in
    // full-width parentheses.
    EXPECT_EQ(district->label(), str("朝阳区（北京市）"));
    const auto changchun = FindBirthPlace(str("朝阳区（吉林省 长春市）"));
    ASSERT_TRUE(changchun);
    // Naming province and city in the label selects the Changchun district, whose code starts
    // 2201.
    EXPECT_EQ(changchun->code.left(4), QStringLiteral("2201"));
    // A label whose parent matches nothing yields no place, rather than falling back to the bare
    // name.
    EXPECT_FALSE(FindBirthPlace(str("朝阳区（火星）")));
    EXPECT_FALSE(FindBirthPlace(QString()));
    EXPECT_FALSE(FindBirthPlace(str("不存在的地方")));
}

// '%' and '_' must match only themselves. If they reached a LIKE pattern as wildcards, they would
// match every row and the lists would not be empty.
TEST(BirthPlaces, WildcardsAreTakenLiterallyAndAMissingFileFindsNothing)
{
    {
        BuiltDbs dbs;
        EXPECT_TRUE(SearchBirthPlaces(QStringLiteral("%")).isEmpty());
        EXPECT_TRUE(SearchBirthPlaces(QStringLiteral("_")).isEmpty());
    }
    FixtureDbs fixture;
    // With Tgcode removed, both lookups return empty or absent results instead of failing.
    fixture.remove(Db::Tgcode);
    EXPECT_TRUE(SearchBirthPlaces(str("乌鲁")).isEmpty());
    EXPECT_FALSE(FindBirthPlace(str("乌鲁木齐市")));
}

}  // namespace
