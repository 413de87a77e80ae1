// SPDX-License-Identifier: MIT
#include "services/transfer/SettingsFileReader.h"

#include "support/QtPrinters.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace zeph {

namespace {

/// A file of ours with these parts.
QByteArray fileOf(const QByteArray &parts) {
    return R"({"format":"tavi-settings","version":1)" + (parts.isEmpty() ? "" : "," + parts) + "}";
}

TransferredSettings understood(const QByteArray &bytes) {
    const auto read = SettingsFile::read(bytes);
    const auto *const settings = std::get_if<TransferredSettings>(&read);
    EXPECT_TRUE(settings) << std::get_if<QString>(&read)->toStdString();
    return settings ? *settings : TransferredSettings();
}

QString refusal(const QByteArray &bytes) {
    const auto read = SettingsFile::read(bytes);
    const auto *const sentence = std::get_if<QString>(&read);
    return sentence ? *sentence : u"taken"_s;
}

TEST(SettingsFileReader, understandsEveryPart) {
    const auto settings = understood(fileOf(R"("preferences":{
        "placements":{"clock":"off"},"sizes":{"clock":"large"},"layoutMode":"manual",
        "customOrder":["weather"],"backgroundMode":"transparent","backgroundHex":"#102030",
        "transparentDim":0.5,"systemNumberFormat":true,"units":"imperial","clock24h":true,
        "displays":"ACM P27 1","desktops":"1,3",
        "countdowns":[{"id":"0F9619FF-8B86-D011-B42D-00CF4FC964FF","title":"Trip","date":1}]},
        "accounts":[{"id":"1B4E28BA-2FA1-11D2-883F-0016D3CCA427","provider":"rss","name":"News"}],
        "endpoints":[{"id":"6FA459EA-EE8A-3CA4-894E-DB77E160355E","name":"n",
            "urlString":"https://a.org","headers":[],"fields":[]}],
        "quoteEnabled":false)"));
    const TransferredPreferences &preferences = settings.preferences;
    EXPECT_EQ(preferences.placements,
              (std::map<QString, WidgetPlacement>{{u"clock"_s, WidgetPlacement::off}}));
    EXPECT_EQ(preferences.sizes,
              (std::map<QString, WidgetSizeOption>{{u"clock"_s, WidgetSizeOption::large}}));
    EXPECT_EQ(preferences.layoutMode, WidgetLayoutMode::manual);
    EXPECT_EQ(preferences.customOrder, QStringList{u"weather"_s});
    EXPECT_EQ(preferences.backgroundMode, BackgroundMode::transparent);
    EXPECT_EQ(preferences.backgroundHex, u"#102030"_s);
    EXPECT_EQ(preferences.transparentDim, 0.5);
    EXPECT_EQ(preferences.useSystemNumberFormat, true);
    EXPECT_EQ(preferences.unitSystem, UnitSystem::imperial);
    EXPECT_EQ(preferences.use24HourClock, true);
    EXPECT_EQ(preferences.displaySelection, DisplaySelection(OneScreen{u"ACM P27 1"_s}));
    EXPECT_EQ(preferences.desktopSelection, DesktopSelection(SomeDesktops{{1, 3}}));
    ASSERT_TRUE(preferences.countdowns);
    EXPECT_EQ(preferences.countdowns->front().title, u"Trip"_s);
    ASSERT_THAT(settings.accounts, SizeIs(1));
    EXPECT_EQ(settings.accounts.front().provider, u"rss"_s);
    ASSERT_THAT(settings.endpoints, SizeIs(1));
    EXPECT_EQ(settings.endpoints.front().urlString, u"https://a.org"_s);
    EXPECT_EQ(settings.quoteEnabled, false);
}

TEST(SettingsFileReader, leavesOutWhatIsMissingAndWhatItDoesNotKnow) {
    EXPECT_EQ(understood(fileOf({})), TransferredSettings());
    EXPECT_EQ(understood(fileOf(R"("later":[1],"preferences":{"later":{}})")),
              TransferredSettings());
    EXPECT_EQ(understood("\xEF\xBB\xBF" + fileOf({}) + "\r\n"), TransferredSettings())
        << "as some editors write it";
}

TEST(SettingsFileReader, refusesWhatIsNoFileOfOurs) {
    const QString sentence = u"This is no settings file of Tavi. Nothing was changed."_s;
    for (const QByteArray &bytes : std::vector<QByteArray>{
             "", "x", "{", "[]", "7", "{}", R"({"version":1})", R"({"format":"other","version":1})",
             R"({"format":7,"version":1})", fileOf({}).chopped(1), QByteArray(64, '\0')}) {
        EXPECT_EQ(refusal(bytes), sentence) << bytes.data();
    }
    EXPECT_EQ(refusal(fileOf({}) + QByteArray(SettingsFile::mostBytes, ' ')), sentence);
}

TEST(SettingsFileReader, refusesANewerFile) {
    EXPECT_EQ(refusal(R"({"format":"tavi-settings","version":2})"),
              u"This file comes from a newer version of Tavi. Update Tavi to import it; nothing "
              "was changed."_s);
}

TEST(SettingsFileReader, refusesAVersionThatNeverWas) {
    for (const QByteArray &version : std::vector<QByteArray>{"0", "-1", "\"1\"", "null", "1.5"}) {
        EXPECT_EQ(refusal(R"({"format":"tavi-settings","version":)" + version + "}"),
                  u"This file is damaged: its part “version” can't be read. Nothing was changed."_s)
            << version.data();
    }
}

TEST(SettingsFileReader, refusesADamagedPartAndNamesIt) {
    const std::map<QByteArray, QByteArray> damaged = {
        {R"("preferences":{"placements":{"clock":"sometimes"}})", "placements"},
        {R"("preferences":{"placements":"off"})", "placements"},
        {R"("preferences":{"placements":[]})", "placements"},
        {R"("preferences":{"sizes":{"clock":"huge"}})", "sizes"},
        {R"("preferences":{"layoutMode":"free"})", "layoutMode"},
        {R"("preferences":{"layoutMode":null})", "layoutMode"},
        {R"("preferences":{"customOrder":[1]})", "customOrder"},
        {R"("preferences":{"backgroundMode":true})", "backgroundMode"},
        {R"("preferences":{"backgroundHex":7})", "backgroundHex"},
        {R"("preferences":{"transparentDim":"0.5"})", "transparentDim"},
        {R"("preferences":{"systemNumberFormat":1})", "systemNumberFormat"},
        {R"("preferences":{"units":"both"})", "units"},
        {R"("preferences":{"clock24h":"true"})", "clock24h"},
        {R"("preferences":{"displays":1})", "displays"},
        {R"("preferences":{"desktops":[1]})", "desktops"},
        {R"("preferences":{"countdowns":[{"title":"Trip"}]})", "countdowns"},
        {R"("preferences":[])", "preferences"},
        {R"("accounts":{})", "accounts"},
        {R"("accounts":[{"name":"without a service"}])", "accounts"},
        {R"("endpoints":[{"id":"no id"}])", "endpoints"},
        {R"("quoteEnabled":"yes")", "quoteEnabled"},
    };
    for (const auto &[parts, name] : damaged) {
        EXPECT_EQ(refusal(fileOf(parts)),
                  u"This file is damaged: its part “%1” can't be read. Nothing was changed."_s.arg(
                      QString::fromUtf8(name)))
            << parts.data();
    }
}

TEST(SettingsFileReader, bringsAnOpacityWithinItsBounds) {
    EXPECT_EQ(
        understood(fileOf(R"("preferences":{"transparentDim":7})")).preferences.transparentDim, 1);
    EXPECT_EQ(
        understood(fileOf(R"("preferences":{"transparentDim":-7})")).preferences.transparentDim, 0);
}

TEST(SettingsFileReader, neverTakesASecretThatSomeoneWroteIntoTheFile) {
    const auto settings = understood(fileOf(R"("endpoints":[{"name":"n",
        "urlString":"https://user:pass@a.org/x?token=abc&unit=c#frag",
        "headers":[{"id":"6FA459EA-EE8A-3CA4-894E-DB77E160355E","name":"X-Key","value":"abc"}]}])"));
    ASSERT_THAT(settings.endpoints, SizeIs(1));
    EXPECT_EQ(settings.endpoints[0].urlString, u"https://a.org/x?token=&unit="_s);
    EXPECT_EQ(settings.endpoints[0].headers[0].value, u""_s);
    EXPECT_EQ(settings.endpoints[0].headers[0].name, u"X-Key"_s);
}

TEST(WithoutSecrets, leavesTheOpenPartsOfAnAddress) {
    const std::map<QString, QString> addresses = {
        {u"https://a.org/x"_s, u"https://a.org/x"_s},
        {u"http://a.org:81"_s, u"http://a.org:81"_s},
        {u"https://a.org/x?sk_secret"_s, u"https://a.org/x"_s},
        {u"https://a.org/x?q=%26a&&sk_secret&r=2=3"_s, u"https://a.org/x?q=&r="_s},
        {u"https://key@a.org/%2F"_s, u"https://a.org/%2F"_s},
        {u"no address"_s, u""_s},
        {u"https://a.org/{broken"_s, u""_s},
    };
    for (const auto &[address, open] : addresses) {
        CustomAPIConfig config;
        config.urlString = address;
        EXPECT_EQ(withoutSecrets(config).urlString, open) << address.toStdString();
    }
}

} // namespace

} // namespace zeph
