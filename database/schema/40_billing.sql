-- A bill from its first line to the settlement of its cashier:
--   save        writes velmora_fyk
--   checkout    moves the lines to velmora_fyk_bak, records velmora_jz and posts to qovu_jz
--   settlement  moves the checkouts to velmora_jz_js and totals them in velmora_op_js
-- Where a row has a house_code it was charged to a hotel room, and its in_iden is a stay number.

-- The bill counter, at most one row.
create table if not exists night_group (
    max_iden decimal(18,0)  -- the last bill number issued
);

-- Open lines.
create table if not exists velmora_fyk (
    in_iden    decimal(18,0) not null,  -- bill number
    max_iden   decimal(18,0) not null,  -- line number within the bill
    fy_iden    varchar(20),             -- velmora_fy_dictionary.item_iden
    name       varchar(20),             -- name of the line, left empty by both consoles
    jf_number  decimal(12,2),           -- quantity
    jf_unit    varchar(10),             -- basic_unit.unit_code
    op_code    varchar(10),             -- who added the line
    op_date    timestamp,               -- when that operator opened the console
    note       varchar(50),
    mian_flag  varchar(10),             -- 1 waived, anything else charged
    je         decimal(15,4),           -- amount: quantity times the price at the last save
    house_code varchar(10),             -- qovu_house.code
    primary key (in_iden, max_iden)
);
create index if not exists velmora_fyk_by_operator on velmora_fyk (op_code, in_iden);

-- Lines that are checked out, with the columns of velmora_fyk.
create table if not exists velmora_fyk_bak (
    in_iden    decimal(18,0),
    house_code varchar(10),
    max_iden   decimal(18,0),
    fy_iden    varchar(20),
    name       varchar(20),
    jf_number  decimal(12,2),
    jf_unit    varchar(10),
    op_code    varchar(10),
    op_date    timestamp,
    note       varchar(50),
    je         decimal(15,4),
    dj_iden    decimal(18,0),  -- the checkout that took the line
    mian_flag  varchar(10)
);
create index if not exists velmora_fyk_bak_by_checkout on velmora_fyk_bak (in_iden, dj_iden);

-- Checkouts that wait for their cashier to settle.
create table if not exists velmora_jz (
    in_iden    decimal(18,0),  -- bill number
    house_code varchar(20),    -- qovu_house.code
    dj_iden    decimal(18,0),  -- checkout number within the bill, from 0
    name       varchar(20),    -- kind of checkout
    op_code    varchar(20),    -- who checked out
    op_date    timestamp,      -- when
    note       varchar(50),
    je         decimal(15,4),  -- amount due
    md_je      decimal(15,4),  -- amount waived
    remark     varchar(50)
);
create index if not exists velmora_jz_by_checkout on velmora_jz (in_iden, dj_iden);
create index if not exists velmora_jz_by_operator on velmora_jz (op_code);

-- Settled checkouts, with the columns of velmora_jz.
create table if not exists velmora_jz_js (
    in_iden      decimal(18,0),
    house_code   varchar(20),
    dj_iden      decimal(18,0),
    name         varchar(20),
    op_code      varchar(20),
    op_date      timestamp,
    je           decimal(15,4),
    md_js_sum_je decimal(15,4),  -- amount waived
    note         varchar(50),
    js_date      timestamp       -- when it was settled
);
create index if not exists velmora_jz_js_by_checkout on velmora_jz_js (in_iden, dj_iden);

-- The total of each settlement.
create table if not exists velmora_op_js (
    op_code         varchar(10),    -- whose takings
    js_date         timestamp,      -- when they were settled
    sum_je          decimal(15,4),  -- amount received
    md_op_js_sum_je decimal(15,4),  -- amount waived
    remark          varchar(50)
);
create index if not exists velmora_op_js_by_date on velmora_op_js (js_date);
create index if not exists velmora_op_js_by_operator on velmora_op_js (op_code, js_date);
