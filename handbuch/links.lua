-- Links between chapters name the Markdown files, so that they also work in
-- the repository; the built pages are HTML.
function Link(link)
  link.target = link.target:gsub("^([%w%-]+)%.md(#?)", "%1.html%2")
  return link
end
