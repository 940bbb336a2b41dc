-- The hotel side. Other modules of the suite write these tables. This one reads them, and adds to qovu_jz.

-- Floors.
create table if not exists layer (
    code         varchar(10) not null,
    layer_number varchar(10),  -- the floor as guests know it
    primary key (code)
);

create table if not exists qovu_house_type (
    type_code varchar(10) not null,
    type_name varchar(20),
    price     decimal(15,4),  -- list price of a night
    primary key (type_code)
);

-- Rooms.
create table if not exists qovu_house (
    code      varchar(10) not null,
    type_code varchar(10),    -- qovu_house_type.type_code
    layer     varchar(10),    -- layer.code
    house_no  varchar(10),    -- the number on the door
    price     decimal(15,4),  -- of a night
    flag      varchar(10),    -- state of the room
    phone     varchar(20),
    sx        varchar(20),    -- attribute of the room
    display   varchar(10),    -- 1 offered in room lists
    primary key (code)
);
create index if not exists qovu_house_by_number on qovu_house (house_no);

-- Guest types.
create table if not exists kr_type (
    code varchar(10) not null,
    name varchar(10),
    primary key (code)
);

-- Stays.
create table if not exists qovu_in (
    iden          decimal(18,0) not null,  -- stay number
    house_code    varchar(10),             -- qovu_house.code of the main room
    in_date       timestamp,               -- arrival
    out_date      timestamp,               -- departure
    house_je      decimal(15,4),           -- room price
    server_je     decimal(15,4),           -- service fee
    addtion_je    decimal(15,4),           -- surcharge
    add_bed_je    decimal(15,4),           -- fee for an extra bed
    name          varchar(20),             -- of the guest or group
    kr_type       varchar(20),             -- kr_type.code
    sex           varchar(10),             -- 1 male, 0 female
    jg            varchar(20),             -- native place
    zj_type       varchar(10),             -- kind of identity document
    sfz_no        varchar(20),             -- its number
    come_address  varchar(100),            -- coming from
    send_address  varchar(100),            -- going to
    work_unit     varchar(10),             -- employer
    house_address varchar(10),             -- home address
    bm_flag       varchar(10),             -- 1 confidential, 0 not
    op_code       varchar(10),             -- who registered the stay
    op_date       timestamp,               -- when
    remark        varchar(100),
    flag          varchar(10),             -- state of the stay
    person_number decimal(12,2),           -- size of the group
    dz            decimal(15,4),           -- discount
    on_off_flag   varchar(10),             -- off when billing is stopped
    primary key (iden)
);
create index if not exists qovu_in_by_room on qovu_in (house_code);

-- The further rooms of a stay.
create table if not exists qovu_in_any_house (
    in_iden    decimal(18,0),  -- qovu_in.iden
    house_code varchar(10),    -- qovu_house.code
    out_flag   varchar(10)     -- out once the room has left, no or null until then
);
create index if not exists qovu_in_any_house_by_stay on qovu_in_any_house (in_iden);
create index if not exists qovu_in_any_house_by_room on qovu_in_any_house (house_code);

-- Advance payments.
create table if not exists qovu_yjf (
    in_iden  decimal(18,0) not null,  -- qovu_in.iden
    max_iden decimal(18,0) not null,  -- line number within the stay
    je       decimal(15,4),           -- amount paid
    op_code  varchar(10),             -- who took it
    op_date  timestamp,               -- when
    remark   varchar(10),
    primary key (in_iden, max_iden)
);

-- What the hotel itself charges for.
create table if not exists fy_dictionary (
    item_iden varchar(10) not null,
    fy_name   varchar(40),
    price     decimal(15,4),  -- for one unit
    primary key (item_iden)
);

-- The charge lines of a stay.
create table if not exists qovu_fyk (
    in_iden    decimal(18,0),  -- qovu_in.iden
    house_code varchar(20),    -- qovu_house.code
    max_iden   decimal(18,0),  -- line number within the stay
    fy_iden    varchar(10),    -- fy_dictionary.item_iden
    jf_unit    varchar(10),    -- basic_unit.unit_code
    jf_number  decimal(18,0),  -- quantity
    remark     varchar(50),
    op_code    varchar(10),    -- who entered the line
    op_date    timestamp,      -- when
    sum_je     decimal(15,4)   -- amount posted by the restaurant
);
create index if not exists qovu_fyk_by_stay on qovu_fyk (in_iden, max_iden);

-- The charge ledger, to which each checkout posts one row.
create table if not exists qovu_jz (
    in_iden    decimal(18,0),  -- bill or stay number
    house_code varchar(20),    -- qovu_house.code, where a room was charged
    max_iden   decimal(18,0),  -- running number within in_iden, from 1
    jl_iden    decimal(18,0),  -- checkout number
    name       varchar(20),    -- kind of posting
    sum_je     decimal(15,4),  -- amount due
    op_code    varchar(20),    -- who checked out
    op_date    timestamp,      -- when that operator opened the console
    remark     varchar(50)
);
create index if not exists qovu_jz_by_bill on qovu_jz (in_iden, max_iden);
