// The command-line options: one or two hyphens, case-sensitive, the last occurrence counts, the
// batch file after "b" or "batch".

#include <QTest>

#include "app/command_line.h"

using qlr::CommandLineOptions;
using qlr::ParseCommandLine;

// Lets CommandLineOptions be used as a QTest data column.
Q_DECLARE_METATYPE(CommandLineOptions)

namespace {

// name defaults to empty, which is the BatchFileName expected whenever no batch name is given.
CommandLineOptions Expect(bool sid, bool dbg, bool batch, const char* name = "") {
  CommandLineOptions options;
  options.SingleImageDebug = sid;
  options.DebugOutput = dbg;
  options.CmdLineBatch = batch;
  options.BatchFileName = name;
  return options;
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // Options are case-sensitive, an argument without a hyphen is no option, and the single-hyphen b
  // takes the next argument as its name.
  void parses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLineOptions>("expected");
    QTest::newRow("nothing") << QStringList{} << Expect(false, false, false);
    QTest::newRow("-sid") << QStringList{"-sid"} << Expect(true, false, false);
    QTest::newRow("--sid") << QStringList{"--sid"} << Expect(true, false, false);
    QTest::newRow("-dbg") << QStringList{"-dbg"} << Expect(false, true, false);
    QTest::newRow("--dbg") << QStringList{"--dbg"} << Expect(false, true, false);
    QTest::newRow("both debug options") << QStringList{"--dbg", "-sid"} << Expect(true, true, false);
    QTest::newRow("case counts") << QStringList{"-SID", "--Dbg", "-B", "x"} << Expect(false, false, false);
    QTest::newRow("no hyphen is no option") << QStringList{"sid", "b", "x"} << Expect(false, false, false);
    QTest::newRow("-b name") << QStringList{"-b", "list.txt"} << Expect(false, false, true, "list.txt");
    QTest::newRow("-batch name") << QStringList{"-batch", "list.txt"} << Expect(false, false, true, "list.txt");
    QTest::newRow("--b=name") << QStringList{"--b=list.txt"} << Expect(false, false, true, "list.txt");
    QTest::newRow("--batch=name") << QStringList{"--batch=list.txt"} << Expect(false, false, true, "list.txt");
    QTest::newRow("value after the first =") << QStringList{"--batch=a=b.txt"} << Expect(false, false, true, "a=b.txt");
    // With two hyphens the name must follow "="; a separate argument still turns the batch on but
    // leaves the name empty.
    QTest::newRow("--batch without =") << QStringList{"--batch", "list.txt"} << Expect(false, false, true, "");
    QTest::newRow("-b as the last argument") << QStringList{"-dbg", "-b"} << Expect(false, true, true, "");
    // With one hyphen "=" is not split off, so "-b=list.txt" matches no option at all.
    QTest::newRow("-b=name is no b option") << QStringList{"-b=list.txt"} << Expect(false, false, false);
    QTest::newRow("the last b counts") << QStringList{"-b", "one.txt", "--b=two.txt"} << Expect(false, false, true, "two.txt");
    // b is given before batch here, yet b's name is the one kept, so b takes precedence over batch
    // whatever their order.
    QTest::newRow("b wins over batch") << QStringList{"-b", "short.txt", "--batch=long.txt"} << Expect(false, false, true, "short.txt");
    QTest::newRow("blanks kept") << QStringList{"-b", " my list.txt "} << Expect(false, false, true, " my list.txt ");
    // The argument after -b becomes the name and is still read as the sid option.
    QTest::newRow("name may look like an option") << QStringList{"-b", "-sid"} << Expect(true, false, true, "-sid");
    // A value after "=" on sid is ignored, and sid is still set.
    QTest::newRow("--sid=yes") << QStringList{"--sid=yes"} << Expect(true, false, false);
  }

  void parses() {
    QFETCH(QStringList, args);
    QFETCH(CommandLineOptions, expected);
    std::vector<std::string> list;
    for (const QString& arg : args) list.push_back(arg.toStdString());
    // Each field is compared on its own, so a failure names the field that differs.
    const CommandLineOptions got = ParseCommandLine(list);
    QCOMPARE(got.SingleImageDebug, expected.SingleImageDebug);
    QCOMPARE(got.DebugOutput, expected.DebugOutput);
    QCOMPARE(got.CmdLineBatch, expected.CmdLineBatch);
    QCOMPARE(got.BatchFileName, expected.BatchFileName);
  }
};

// Runs without a GUI application, because parsing needs no widgets.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
