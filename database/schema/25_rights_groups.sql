-- Rights groups: named sets of grants. The suite's own tools create the groups and apply them.

create table if not exists qxz_group (
    group_id   varchar(10) not null,
    group_name varchar(40),
    primary key (group_id)
);

-- The menu items that a group holds, module by module.
create table if not exists qxz_menu (
    group_id  varchar(10),  -- qxz_group.group_id
    app_code  varchar(10),  -- app.code
    menu_name varchar(50),  -- the granted item
    menu_text varchar(50)   -- caption of the item
);
create index if not exists qxz_menu_by_group on qxz_menu (group_id, app_code);
