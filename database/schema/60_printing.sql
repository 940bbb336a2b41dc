-- The print settings that operators have saved, one row for each report. All values are texts.
create table if not exists MyClass_print_report (
    code           varchar(18),  -- time stamp of the first saving
    datawindowname varchar(80),  -- name of the report's layout
    width          varchar(12),  -- of the paper, in tenths of a millimetre
    length         varchar(12),
    orientation    varchar(12),  -- 1 landscape, 2 portrait, 0 the printer's
    papersize      varchar(12),  -- the paper's number, 256 for a user-defined one
    pzoom          varchar(12),  -- print zoom in per cent
    pmode          varchar(12),  -- 0 the printer's default paper, 1 that of papersize
    left1          varchar(12),  -- the margins, in hundredths of a millimetre
    right1         varchar(12),
    top1           varchar(12),
    bottom1        varchar(12)
);
