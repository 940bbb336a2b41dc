-- The venue and the settings that all workstations share.
--
-- These files serve both servers and are applied in name order. They only create what is missing.
-- Money is decimal(15,4), a quantity decimal(12,2) and a whole number decimal(18,0).
-- The other modules of the hotel suite write to this database too, so there are no foreign keys.

-- The name of the system. Start-up keeps it at exactly one row.
create table if not exists yname (
    yname varchar(40)
);

-- The business units of the hotel.
create table if not exists unit (
    code varchar(10) not null,  -- 01 is the venue itself
    name varchar(60),           -- shown in the frame title and on prints
    tel  varchar(30),
    primary key (code)
);

-- Options as text. There is no key: start-up and the options window repair an option that stands twice.
create table if not exists table_option (
    table_name   varchar(40),   -- which option
    table_option varchar(1000)  -- its value
);

-- One row for each run of the program, written on exit.
create table if not exists work_log (
    start_time    timestamp,    -- first login of the run
    end_time      timestamp,    -- exit
    name          varchar(15),  -- id of the operator who was logged in at exit
    app_name      varchar(30),  -- module name
    computer_name varchar(15),
    attr_name     varchar(40),  -- filled by other modules only
    compu_name    varchar(20)   -- the computer name as other modules record it
);
create index if not exists work_log_by_operator on work_log (name, start_time);

-- Pinyin by character, filled by other modules.
create table if not exists hzk (
    hz  varchar(2),   -- one Chinese character
    pym varchar(20)   -- its pinyin
);
create index if not exists hzk_by_character on hzk (hz);
