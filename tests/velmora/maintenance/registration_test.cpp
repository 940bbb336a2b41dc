/*
 * Tests how a workstation's data source is registered and how the program connects through it.
 * Registry values are read back from registry.ini, while connections go through the real ODBC
 * driver manager and the odbc.ini that the constructor writes. The kind named in dbconfig.ini
 * decides what register_database does, and a failed connection must end the program.
 */
#include "platform/system/settings_file.h"
#include "support/window_test.h"
#include "velmora/maintenance/register_database.h"
#include "velmora/maintenance/register_odbc.h"

#include <QLibrary>
#include <QSettings>

namespace {

using testing::ElementsAre;

class Registration : public WindowTest {
protected:
    /// The driver manager remembers a data source for a while, so all tests have the same one. It can be reached
    /// once the folder "source" exists.
    Registration()
    {
        // Unloaded at exit, the manager would leave that memory looking like a leak.
        QLibrary manager("odbcinst", 2);
        manager.setLoadHints(QLibrary::PreventUnloadHint);
        EXPECT_TRUE(manager.load());

        QFile sources("odbc.ini");
        EXPECT_TRUE(sources.open(QIODevice::WriteOnly));
        // SQLite creates a missing file but not a missing folder, which is why the folder decides
        // whether the source can be reached.
        sources.write("[cy]\nDriver=SQLite3\nDatabase=source/cy.db\n");
        qputenv("ODBCINI", QFileInfo(sources).absoluteFilePath().toLocal8Bit());
    }
    // The variable belongs to the whole process and would otherwise lead later tests to this file.
    ~Registration() override { qunsetenv("ODBCINI"); }

    static QStringList stored(const QString& key)
    {
        QSettings store("registry.ini", QSettings::IniFormat);
        store.beginGroup("HKEY_LOCAL_MACHINE/Software/" + key);
        QStringList values;
        for (const QString& name : store.childKeys())
            values << name + '=' + store.value(name).toString();
        return values;
    }

    static void configure(const QString& kind)
    {
        EXPECT_TRUE(write_lines("dbconfig.ini", {"[数据库连接]", "name=" + kind}));
    }

    static bool stops_the_program()
    {
        // The ending flag belongs to this object, so it is read before the object goes.
        Application program;
        dispatch([] { register_database(); });
        return program.is_ending();
    }
};

TEST_F(Registration, ADataSourceReplacesTheEarlierOneOfItsName)
{
    // With an empty folder the database file is looked for below the current directory.
    EXPECT_EQ(register_odbc("sqlanywhere7.0单机版", "cy", {}), 1);
    EXPECT_THAT(stored("ODBC/ODBC.INI/cy"), testing::Contains("DataBaseFile=" + QDir::currentPath() + "\\data\\cy.DB"));
    EXPECT_EQ(register_odbc("SQLANYWHERE7.0网络版客户端", "cy", "d:\\"), 1);
    // ElementsAre compares the whole list, so the DataBaseFile value of the first registration
    // must be gone, not merely joined by the new ones.
    EXPECT_THAT(stored("ODBC/ODBC.INI/cy"),
                ElementsAre("Charset=cp850", "CommLinks=TCPIP{}", "Driver=d:\\dbbin\\dbodbc7.dll", "EngineName=cy"));
    expect_box("提示信息", "OTHER此函数不支持客户端的自动注册！");
    EXPECT_EQ(register_odbc("other", "cy", {}), -1);
}

TEST_F(Registration, ThePipeClientIsWrittenOnlyWhereItIsInstalled)
{
    // Without the folder client/ini the answer is 0, with no box and nothing written. That differs
    // from 1 for a completed registration and -1 for an unknown kind.
    EXPECT_EQ(register_odbc("SYBASE11.9.2", "host", "client"), 0);
    EXPECT_FALSE(QFile::exists("registry.ini"));

    QDir().mkpath("client/ini");
    ASSERT_TRUE(write_lines("client/ini/sql.ini", {"[other]", "query=kept"}));
    // The second host takes the place of the first, so a single query line remains in [nt_server],
    // and the foreign section is kept.
    for (const char* host : {"first", "host"})
        EXPECT_EQ(register_odbc("SYBASE11.9.2", host, "client"), 1);
    EXPECT_THAT(*read_lines("client/ini/sql.ini"),
                ElementsAre("[other]", "query=kept", "[nt_server]", R"(query=NAMEPIPE,\\host\pipe\sybase\query)"));
    EXPECT_THAT(stored("Sybase/Setup"), testing::Contains("SYBASE=client"));
}

TEST_F(Registration, EveryFailureToConnectStopsTheProgram)
{
    // There is no dbconfig.ini yet at this point.
    expect_box("提示", "连接失败!,可能原因:\r\n…");
    EXPECT_TRUE(stops_the_program());

    configure("别的");
    expect_box("提示信息", "DBCONFIG.INI文件设置错误！");
    EXPECT_TRUE(stops_the_program());

    configure("网络版服务器端");
    // A directory of that name makes every write to the registry file fail. As remove() fails on a
    // missing file, this also shows that the file had been written before.
    ASSERT_TRUE(QFile::remove("registry.ini") && QDir().mkdir("registry.ini"));
    // A failed registration does not keep the program from trying to connect, so two boxes follow.
    expect_box("提示信息", "SQLANYWHERE7.0网络版服务器端注册失败！");
    expect_box("提示信息", "连接数据库失败！");
    EXPECT_TRUE(stops_the_program());
}

TEST_F(Registration, ConnectsToTheDataSourceThatTheWorkstationHas)
{
    configure("SYBASE服务器");
    QDir().mkdir("source");
    ASSERT_FALSE(stops_the_program());
    // This kind uses the data source as it finds it and registers nothing.
    EXPECT_FALSE(QFile::exists("registry.ini"));
    ASSERT_TRUE(sqlca().execute("create table t (a varchar(9), b varchar(9))"));
    // One named value fills both places, and its apostrophe must arrive unchanged.
    ASSERT_TRUE(sqlca().conclude(sqlca().execute("insert into t values (:x, :x)", {{"x", "it's"}})));
    EXPECT_EQ(sqlca().execute("delete from t").rows_touched, 1);
    // Undoes only the delete, because the insert was concluded before it.
    sqlca().rollback();
    EXPECT_THAT(sqlca().select_row("select a, b from t").row, ElementsAre("it's", "it's"));
}

} // namespace
