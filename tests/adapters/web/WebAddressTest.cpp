// SPDX-License-Identifier: MIT
#include "adapters/web/WebAddress.h"

#include "support/QtPrinters.h"

#include <QUrl>

#include <gmock/gmock.h>

namespace zeph {

using namespace Qt::StringLiterals;

namespace {

WebAddress address(const QString &text) {
    auto parsed = WebAddress::parse(QUrl(text));
    EXPECT_TRUE(parsed) << text.toStdString();
    return *std::move(parsed);
}

/// Where `location` leads from a page in a folder; empty when nowhere.
QByteArray resolved(const QByteArray &location) {
    const auto target =
        address(u"https://name:word@host.test:8443/folder/page?query=1"_s).resolved(location);
    return target ? target->text() : QByteArray();
}

TEST(WebAddress, isOfTheWebAlone) {
    EXPECT_TRUE(WebAddress::parse(QUrl(u"http://host.test"_s)));
    EXPECT_TRUE(WebAddress::parse(QUrl(u"HTTPS://[::1]:8443/path?query"_s)));
    for (const QString &text :
         {u""_s, u"host.test"_s, u"/path"_s, u"//host.test/"_s, u"ftp://host.test/"_s,
          u"file:///etc/passwd"_s, u"gopher://host.test/"_s, u"data:text/plain,a"_s, u"http:///"_s,
          u"https://"_s, u"http://host.test:99999/"_s, u"http://a b/"_s,
          u"javascript:alert(1)"_s}) {
        EXPECT_FALSE(WebAddress::parse(QUrl(text))) << text.toStdString();
    }
}

TEST(WebAddress, refusesAHostLongerThanAName) {
    EXPECT_TRUE(WebAddress::parse(QUrl(u"http://%1.test/"_s.arg(QString(60, u'a')))));
    EXPECT_FALSE(
        address(u"http://host.test/"_s).resolved("http://" + QByteArray(1000, 'a') + ".test/"));
}

TEST(WebAddress, sendsNoFragment) {
    EXPECT_EQ(address(u"http://host.test/a?b#c"_s).text(), "http://host.test/a?b");
}

TEST(WebAddress, encodesWhatOthersMayNotUnderstand) {
    EXPECT_EQ(address(u"http://bücher.test/ä b"_s).text(), "http://xn--bcher-kva.test/%C3%A4%20b");
}

TEST(WebAddress, resolvesWhatIsRelative) {
    EXPECT_EQ(resolved("next"), "https://name:word@host.test:8443/folder/next");
    EXPECT_EQ(resolved("./next?a=b"), "https://name:word@host.test:8443/folder/next?a=b");
    EXPECT_EQ(resolved("../next"), "https://name:word@host.test:8443/next");
    EXPECT_EQ(resolved("../../../../next"), "https://name:word@host.test:8443/next");
    EXPECT_EQ(resolved("/next"), "https://name:word@host.test:8443/next");
    EXPECT_EQ(resolved("?next"), "https://name:word@host.test:8443/folder/page?next");
    EXPECT_EQ(resolved("  /next \t"), "https://name:word@host.test:8443/next");
}

TEST(WebAddress, leavesTheOriginWithItsName) {
    EXPECT_EQ(resolved("//other.test/next"), "https://other.test/next");
    EXPECT_EQ(resolved("http://other.test"), "http://other.test/");
    EXPECT_EQ(resolved("https://host.test:8443/next"), "https://host.test:8443/next");
}

TEST(WebAddress, resolvesWhatServersFailToEncode) {
    EXPECT_EQ(resolved("/two words"), "https://name:word@host.test:8443/two%20words");
    EXPECT_EQ(resolved("/\xC3\xA4"), "https://name:word@host.test:8443/%c3%a4");
    EXPECT_EQ(resolved("https://other.test/two words"), "https://other.test/two%20words");
}

TEST(WebAddress, resolvesToTheWebAlone) {
    for (const char *location :
         {"ftp://host.test/", "file:///etc/passwd", "mailto:a@host.test", "javascript:alert(1)",
          "https://", "http://a b.test/", "http://host.test:port/", "http://host.test:99999/",
          "https://[::1/", "https://host.test/\x01"}) {
        EXPECT_EQ(resolved(location), "") << location;
    }
}

TEST(WebAddress, takesTheHostThatIsConnectedTo) {
    EXPECT_EQ(address(u"https://host.test/"_s).resolved("https://host.test@other.test/")->host(),
              u"other.test"_s);
    EXPECT_EQ(address(u"https://host.test/"_s).resolved("https://host.test\\@other.test/")->host(),
              u"other.test"_s);
    EXPECT_EQ(address(u"https://host.test/"_s).resolved("//other.test?host.test")->host(),
              u"other.test"_s);
}

TEST(WebAddress, tellsOriginsApart) {
    const WebAddress here = address(u"https://host.test/a"_s);
    EXPECT_TRUE(here.isSameOrigin(address(u"https://HOST.test:443/b?c"_s)));
    EXPECT_TRUE(here.isSameOrigin(address(u"https://name:word@host.test/"_s)));
    EXPECT_FALSE(here.isSameOrigin(address(u"http://host.test/a"_s)));
    EXPECT_FALSE(here.isSameOrigin(address(u"http://host.test:443/a"_s)));
    EXPECT_FALSE(here.isSameOrigin(address(u"https://host.test:8443/a"_s)));
    EXPECT_FALSE(here.isSameOrigin(address(u"https://www.host.test/a"_s)));
    EXPECT_FALSE(here.isSameOrigin(address(u"https://host.test.evil.test/a"_s)));
}

} // namespace

} // namespace zeph
