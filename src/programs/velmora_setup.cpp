// Sets up a working folder and its database.

#include "basic/installation/installation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// simplified() folds line breaks and runs of blanks into single blanks, so an error text of
// several lines prints as one.
int fail(const QString& reason)
{
    std::fprintf(stderr, "velmora-setup: %s\n", qUtf8Printable(reason.simplified()));
    return EXIT_FAILURE;
}

void describe_options(QCommandLineParser& parser)
{
    // Default settings supply the names shown in the help, so the help follows a change of the
    // defaults.
    const DatabaseAddress usual = ConnectionSettings().address;
    parser.setApplicationDescription("Sets up a working folder for Velmora, and its database. It adds only what is "
                                     "missing.\nA PostgreSQL password is taken from ~/.pgpass or from dbconfig.ini.");
    parser.addPositionalArgument("FOLDER", "The working folder; made when it is missing.");
    parser.addOptions({
        {"venue", "The name of the venue, for the title and the prints.", "NAME"},
        {"server", "A PostgreSQL server, in place of a SQLite file in the folder.", "HOST[:PORT]"},
        {"database", "The name of the database (" + usual.database + ").", "NAME"},
        {"user", "The PostgreSQL account (" + usual.user + ").", "NAME"},
        {"sample", "Loads a sample venue into a database without business rows, unless it holds the sample already."},
        {{"h", "help"}, "Shows this help."},
    });
}

// Each step runs only when the one before it succeeded. mkpath() also makes missing parent folders
// and accepts a folder that exists. setCurrent() must come before the temporary file, whose
// relative name then lies in the new folder: opening it proves that files can be made there, and
// it is removed again at the end of the expression.
bool enter_writable_folder(const QString& folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder) && QDir::setCurrent(folder) && QTemporaryFile("setup").open();
}

/// Puts the options into `address`. An existing file is never changed, so they must agree with it.
Outcome apply_options(const QCommandLineParser& parser, DatabaseAddress& address)
{
    // The pointers lead into `address`, so an accepted option takes effect at once. When a later
    // option fails, earlier ones may already be written; main() then ends without using the
    // settings.
    const std::pair<QString, QString*> options[]{
        {"server", &address.server}, {"database", &address.database}, {"user", &address.user}};
    for (const auto& [option, setting] : options) {
        if (!parser.isSet(option))
            continue;
        const QString value = parser.value(option).trimmed();
        if (value.isEmpty())
            return Outcome::failure(QString("--%1 is empty").arg(option));
        // An option that repeats the present setting passes even when the file exists. If the file
        // says "a", `--database a` is accepted and `--database b` is refused.
        if (value != *setting && QFile::exists(ConnectionSettings::file_name))
            return Outcome::failure(QString("--%1 differs from the folder's %2, which says \"%3\"")
                                        .arg(option, ConnectionSettings::file_name, *setting));
        *setting = value;
    }
    return {};
}

// A given name is taken as it stands; otherwise the sample has a name of its own and a plain
// set-up gets a general one.
QString venue_name(const QCommandLineParser& parser)
{
    if (parser.isSet("venue"))
        return parser.value("venue");
    return parser.isSet("sample") ? "金海湾大酒店" : "酒店";
}

} // namespace

int main(int argc, char** argv)
{
    // Qt would warn at length on a server whose locale is plain "C".
    qputenv("LC_ALL", "C.UTF-8");
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    describe_options(parser);
    // parse() leaves errors to the caller, where process() would print them and exit by itself;
    // this way they go out through fail().
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    // showHelp() ends the program. It is asked for before the folder is counted, so --help works
    // alone.
    if (parser.isSet("help"))
        parser.showHelp();
    if (parser.positionalArguments().size() != 1)
        return fail("name one working folder (see --help)");

    const QString folder = parser.positionalArguments().first();
    if (!enter_writable_folder(folder))
        return fail("cannot write in the folder " + folder);

    // This order matters: the folder is entered first, then its settings are read, and then the
    // options are compared with them.
    ConnectionSettings settings = read_connection_settings();
    if (const Outcome applied = apply_options(parser, settings.address); !applied)
        return fail(applied.error_text);
    const SampleOutcome done = set_up_workstation(settings, venue_name(parser), parser.isSet("sample"));
    if (!done)
        return fail("cannot set up " + settings.address.database + ": " + done.error_text);
    // A sample that is already there counts as success: this note is printed and the exit code is
    // still EXIT_SUCCESS.
    if (done.was_there)
        std::printf("%s already holds the sample venue, so it was not loaded again.\n",
                    qUtf8Printable(settings.address.database));

    std::printf("%s is set up.\n", qUtf8Printable(QDir::currentPath()));
    return EXIT_SUCCESS;
}
