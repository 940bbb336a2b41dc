-- How each kind of bill is printed.
create table if not exists print_setup (
    bill_name     varchar(40) not null,
    preview       varchar(10),
    footerheight  integer,      -- in pixels, like the next
    summaryheight integer,
    dataobject    varchar(60),  -- name of the layout
    orientation   integer,      -- 0 the printer's, 1 landscape, 2 portrait
    left1         integer,      -- margins in hundredths of a millimetre
    right1        integer,
    top1          integer,
    bottom1       integer,
    primary key (bill_name)
);
