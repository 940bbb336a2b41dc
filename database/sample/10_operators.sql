-- The administrator, three cashiers, and their last shifts.

insert into user_password (userid, username, password) values
    ('system', 'system', :password_of_system),
    ('wangfang', '王芳', :password_of_wangfang),
    ('liming', '李明', :password_of_liming),
    ('zhangli', '张丽', :password_of_zhangli)
on conflict do nothing;

insert into work_log (start_time, end_time, name, app_name, computer_name) values
    (:days_ago_4_at_1902, :days_ago_4_at_2351, 'system', '夜总会', 'desk-1'),
    (:days_ago_3_at_1855, :days_ago_3_at_2349, 'zhangli', '夜总会', 'desk-2'),
    (:days_ago_2_at_1910, :days_ago_2_at_2356, 'wangfang', '夜总会', 'desk-1'),
    (:days_ago_1_at_1858, :days_ago_1_at_2352, 'liming', '夜总会', 'desk-1');
