-- Operators, the menus of the suite, and who may use which item.

create table if not exists user_password (
    userid   varchar(10) not null,  -- login name, "system" for the administrator
    password varchar(128),          -- Argon2id hash, or plain text where another module wrote it
    username varchar(20),           -- shown in lists and on prints
    sfzh     varchar(20),           -- identity card number, filled by other modules
    set_man  varchar(10),           -- who created the account, filled by other modules
    bmdm     varchar(20),           -- department code, filled by other modules
    kf_code  varchar(10),           -- storeroom code
    primary key (userid)
);

-- The modules of the suite. A module records itself when the administrator logs in to it, and replaces
-- its rows when it finds several, so there is no key.
create table if not exists app (
    code          varchar(10),  -- 07 is the night club
    unitname      varchar(40),  -- filled by other modules only
    name          varchar(30),
    app_menu_name varchar(30),  -- class name of its main menu
    flag          varchar(1)    -- 0 in use, 1 suspended
);

-- The menu catalogue: the items of each main menu, for the rights editors to offer.
create table if not exists all_menu (
    app_code    varchar(10),    -- app.code
    userid      varchar(10),    -- who recorded it
    menu_name   varchar(50),    -- class name of the item, which is the key of a right
    f_menu_name varchar(50),    -- menu_name of its parent, empty at the top level
    menu_text   varchar(50),    -- caption
    menu_order  decimal(18,0)   -- position among its siblings, from 1
);

-- The grants made from the catalogue. These are the ones applied at login.
create table if not exists x_single_app_menu (
    userid        varchar(10),  -- who holds the right
    menu_name     varchar(40),  -- the granted item
    app_menu_name varchar(30),  -- class name of the main menu
    sys_righted   varchar(20),  -- who granted it
    menu_text     varchar(50)   -- caption of the item
);
create index if not exists x_single_app_menu_by_operator on x_single_app_menu (userid);

-- The grants made from the running menu.
create table if not exists single_app_menu (
    userid        varchar(10),  -- who holds the right
    menu_name     varchar(20),  -- the granted item
    app_menu_name varchar(30),  -- class name of the main menu
    sys_righted   varchar(20)   -- who granted it
);
create index if not exists single_app_menu_by_operator on single_app_menu (userid);

-- Both kinds of grant with their module, which is how a login asks for them.
create view if not exists x_set_menu as
select a.code as app_code, g.userid, g.menu_name, g.menu_text, g.sys_righted, g.app_menu_name
from x_single_app_menu g
join app a on a.app_menu_name = g.app_menu_name;

create view if not exists set_menu as
select g.userid, u.username as user_name, a.code as app_code, a.name as app_name, g.app_menu_name as app_menu,
       g.menu_name, g.sys_righted
from single_app_menu g
join app a on a.app_menu_name = g.app_menu_name
left join user_password u on u.userid = g.userid;
