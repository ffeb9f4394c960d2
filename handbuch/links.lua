-- Links between chapters name the Markdown files, so that they also work in
-- the repository; the built pages are HTML.
function Link(link)
  if not link.target:match("^%a+:") then
    link.target = link.target:gsub("%.md(#?)", ".html%1")
  end
  return link
end
