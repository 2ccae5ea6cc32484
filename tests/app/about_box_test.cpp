// The About box and its release date.

#include <QTest>

#include "app/about_box.h"
#include "support/app_fixture.h"

using qlr::test::AppFixture;
using qlr::test::FakeDialogs;

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows whose text is not a valid slash-separated date, such as month 13 or hyphens, expect the
  // input back unchanged.
  void formats_the_release_date_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the release") << "2017/06/24" << "Jun 24, 2017";
    QTest::newRow("day without leading zero") << "2009/01/05" << "Jan 5, 2009";
    QTest::newRow("December") << "2020/12/31" << "Dec 31, 2020";
    QTest::newRow("month 13 is no date") << "2017/13/01" << "2017/13/01";
    QTest::newRow("other separators") << "2017-06-24" << "2017-06-24";
  }

  void formats_the_release_date() {
    QFETCH(QString, date);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(qlr::FormatReleaseDate(date.toStdString())), shown);
  }

  // The About action should record exactly one About dialog, and its text should be three lines:
  // the name, the version, and the release date in the formatted form.
  void about_shows_name_version_and_date() {
    AppFixture app;
    app.menu().mnuAbout->trigger();
    const QStringList texts = app.dialogs.Texts(FakeDialogs::Kind::About);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0], QString("Quillmere\nVersion 1.5\nReleased Jun 24, 2017"));
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
