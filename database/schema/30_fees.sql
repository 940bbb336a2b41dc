-- What can be charged, and in which units.

create table if not exists basic_unit (
    unit_code varchar(10) not null,
    unit_name varchar(20),
    here_code varchar(50),  -- app.code of the module that owns the unit
    primary key (unit_code)
);

-- The fee dictionary: a tree of categories with the chargeable items as its leaves.
create table if not exists velmora_fy_dictionary (
    item_iden     varchar(20) not null,  -- code, which begins with that of the parent
    item_code     varchar(20),           -- mnemonic code
    fy_name       varchar(20),
    fy_ename      varchar(20),           -- common name
    fy_unit       varchar(10),           -- basic_unit.unit_code
    is_mx         varchar(10),           -- Y a chargeable item, N a category
    is_valid      varchar(10),           -- 1 on offer, 0 withdrawn
    pym           varchar(10),           -- pinyin initials of the name
    f_item_iden   varchar(20),           -- code of the parent, empty at the top level
    price         decimal(15,4),         -- for one unit
    remark        varchar(20),
    person_number decimal(18,0),         -- number of persons, not used by this module
    primary key (item_iden)
);
create index if not exists velmora_fy_dictionary_by_parent on velmora_fy_dictionary (f_item_iden);
